/*
 * Sizes a thumb to the page's share of the whole and places it by the value, then turns drags of
 * it back into values. Layout leaves the thumb's free room in travel_, by which the touch handler
 * divides.
 */
#include "toolkit/SimpleScrollBar.hpp"

#include "toolkit/LayoutItem.hpp"

namespace toolkit {

SimpleScrollBar::SimpleScrollBar() : thumb_(addNew<Button>()) {
    thumb_->setFocusEnabled(false);
    thumb_->addEventListener(scene::TouchEvent::TOUCH, this, &SimpleScrollBar::onThumbTouch);
}

scene::Size SimpleScrollBar::measureContent(double) {
    return LayoutItem(*thumb_).preferredSize();
}

void SimpleScrollBar::layOut(const scene::Rect& inner) {
    constexpr double MIN_THUMB_LENGTH = 24;
    const bool vertical = direction_ == Direction::Vertical;
    const double room = vertical ? inner.height : inner.width;
    // A page of 100 over a range of 0 to 300 gives 100 / 400, a quarter of the room.
    const double share = page_ > 0 ? page_ / (page_ + maximum() - minimum()) : 1;
    // The room wins over the minimum, so travel_ cannot become negative.
    const double length = std::min(room, std::max(MIN_THUMB_LENGTH, room * share));
    travel_ = room - length;
    const double start = travel_ * fraction();
    LayoutItem(*thumb_).place(vertical ? scene::Rect{inner.x, inner.y + start, inner.width, length}
                                       : scene::Rect{inner.x + start, inner.y, length, inner.height});
}

void SimpleScrollBar::onThumbTouch(const scene::TouchEvent& event) {
    if (event.touch.phase == scene::TouchPhase::Began)
        draggedFraction_ = fraction();
    if (event.touch.phase != scene::TouchPhase::Moved || travel_ <= 0)
        return;
    const scene::Point movement = event.touch.movement(*this);
    // Summed apart from the value, so that whatever setValue() makes of it does not disturb the
    // drag.
    draggedFraction_ += (direction_ == Direction::Vertical ? movement.y : movement.x) / travel_;
    setValue(valueAtFraction(draggedFraction_));
}

} // namespace toolkit
