#pragma once

#include "toolkit/Button.hpp"
#include "toolkit/RangeControl.hpp"

namespace toolkit {

/// A thumb, without a track, that shows which part of some content is in view and can be dragged.
class SimpleScrollBar final : public RangeControl {
public:
    SimpleScrollBar();

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { change(direction_, direction); }
    /// How much is in view at once, in the units of the value.
    void setPage(double page) { change(page_, page); }
    void setThumbStyleName(std::string_view name) { thumb_->setStyleName(name); }

    std::type_index styleClass() const override { return typeid(SimpleScrollBar); }

private:
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;
    scene::DisplayObject* hitTestContent(scene::Point point) override { return Sprite::hitTestContent(point); }
    void onThumbTouch(const scene::TouchEvent& event);

    std::shared_ptr<Button> thumb_;
    Direction direction_ = Direction::Vertical;
    double page_ = 1;
    double travel_ = 0;
    /// Where the drag has taken the thumb, which may be past its ends.
    double draggedFraction_ = 0;
};

} // namespace toolkit
