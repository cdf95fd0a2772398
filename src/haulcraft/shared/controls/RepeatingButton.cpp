/*
 * Turns a held touch into repeated triggers. The touch's start and end add and remove a frame
 * listener, and each frame feeds its time to the repeater.
 */
#include "haulcraft/shared/controls/RepeatingButton.hpp"

namespace haulcraft {

void RepeatingButton::initialize() {
    Button::initialize();
    if (isEnabled())
        addEventListener(scene::TouchEvent::TOUCH, this, &RepeatingButton::onTouch);
}

void RepeatingButton::onTouch(const scene::TouchEvent& event) {
    // With a delay of 0.25 s and an interval of 0.1 s, the first repeat is due 0.35 s after this.
    if (event.touch.phase == scene::TouchPhase::Began) {
        repeater_.restart();
        addEventListener(scene::EnterFrameEvent::ENTER_FRAME, this, &RepeatingButton::onEnterFrame);
    } else if (event.touch.phase == scene::TouchPhase::Ended || !event.getTouch(*this)) {
        removeEventListener(scene::EnterFrameEvent::ENTER_FRAME, this, &RepeatingButton::onEnterFrame);
    }
}

void RepeatingButton::onEnterFrame(const scene::EnterFrameEvent& event) {
    if (repeater_.advance(event.passedSeconds) && isEnabled())
        trigger();
}

} // namespace haulcraft
