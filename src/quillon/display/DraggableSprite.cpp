/*
 * Turns the phases of a touch into a drag. Until `dragging_` is set only the start of a touch on
 * the sprite counts; from then on moves shift it and the end clears the flag. The callbacks run
 * after the change that they report.
 */
#include "quillon/display/DraggableSprite.hpp"

namespace quillon {

using scene::TouchEvent;
using scene::TouchPhase;

void DraggableSprite::enableEvents() {
    addEventListener(TouchEvent::TOUCH, this, &DraggableSprite::onTouch);
}

void DraggableSprite::disableEvents() {
    removeEventListener(TouchEvent::TOUCH, this, &DraggableSprite::onTouch);
}

void DraggableSprite::onTouch(TouchEvent& event) {
    if (!dragging_) {
        if (event.getTouch(*this, TouchPhase::Began)) {
            dragStart();
            onStartCallback();
        }
    } else if (event.getTouch(*this, TouchPhase::Moved) && parent()) {
        // The movement is measured in the parent's coordinates, as the position is, hence the need
        // for a parent.
        moveBy(event.touch.movement(*parent()));
        onMoveCallback();
    } else if (event.getTouch(*this, TouchPhase::Ended)) {
        dragStop();
        onEndCallback();
    }
}

// A locked axis ignores the movement but is still held to its bounds. With x at 95 and `maxX` at
// 100, a movement of 10 ends at 100.
void DraggableSprite::moveBy(scene::Point movement) {
    const auto within = [](double value, double low, double high) { return std::min(std::max(value, low), high); };
    setPosition(within(x() + (allowsHorizontalMotion ? movement.x : 0), minX, maxX),
                within(y() + (allowsVerticalMotion ? movement.y : 0), minY, maxY));
}

} // namespace quillon
