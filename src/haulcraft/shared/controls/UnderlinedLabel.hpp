#pragma once

#include "scene/Quad.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft {

/// A label with a black line of a fixed width centred under it.
class UnderlinedLabel final : public toolkit::Label {
public:
    using Label::Label;

    int underlineWidth() const { return underlineWidth_; }
    void setUnderlineWidth(int width) { change(underlineWidth_, width); }

private:
    void layOut(const scene::Rect& inner) override {
        Label::layOut(inner);
        underline_->setWidth(underlineWidth_);
        underline_->setPosition((area().width - underlineWidth_) / 2, area().height);
    }

    int underlineWidth_ = 100;
    std::shared_ptr<scene::Quad> underline_ = addNew<scene::Quad>(1, 2, scene::BLACK);
};

} // namespace haulcraft
