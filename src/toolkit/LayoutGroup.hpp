#pragma once

#include "toolkit/Control.hpp"

namespace toolkit {

/// A control that places its children by a layout, an anchor layout at first. Without a background it lets the touches
/// between its children through.
class LayoutGroup : public Control {
public:
    explicit LayoutGroup(Layout layout = AnchorLayout{}) : layout_(layout) {}

    void setLayout(const Layout& layout);

    std::type_index styleClass() const override { return typeid(LayoutGroup); }

protected:
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;
    scene::DisplayObject* hitTestContent(scene::Point point) override;

private:
    Layout layout_;
};

} // namespace toolkit
