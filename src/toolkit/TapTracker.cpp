/*
 * Claims a touch when it begins on the enabled target and follows it by id until it ends, ignoring
 * other touches meanwhile. Each change of look goes through setState(), which notifies only if the
 * state differs.
 */
#include "toolkit/TapTracker.hpp"

namespace toolkit {

using scene::TouchPhase;

TapTracker::TapTracker(Control& target, scene::Action onTap, scene::Action onStateChange)
    : target_(target), onTap_(std::move(onTap)), onStateChange_(std::move(onStateChange)) {
    target.addEventListener(scene::TouchEvent::TOUCH, this, &TapTracker::onTouch);
    target.addEventListener(scene::Event::REMOVED_FROM_STAGE, this, &TapTracker::reset);
}

void TapTracker::reset() {
    touchId_.reset();
    setState(State::Up);
}

void TapTracker::onTouch(const scene::TouchEvent& event) {
    const scene::Touch& touch = event.touch;
    if (!target_.isEnabled()) {
        // Forgets the claimed touch too, so enabling the control again halfway cannot complete a
        // tap.
        reset();
    } else if (touchId_ == touch.id) {
        follow(touch);
    } else if (!touchId_ && touch.phase == TouchPhase::Began) {
        touchId_ = touch.id;
        setState(State::Down);
    } else if (!touchId_) {
        setState(event.getTouch(target_, TouchPhase::Hover) ? State::Hover : State::Up);
    }
}

void TapTracker::follow(const scene::Touch& touch) {
    const bool over = target_.isShowing() && touch.isOver(target_);
    if (touch.phase == TouchPhase::Moved)
        return setState(over || keepsDown_ ? State::Down : State::Up);
    // Frees the tracker before the tap is reported, so a handler finds it up and ready for another
    // touch.
    reset();
    if (!over || touch.phase != TouchPhase::Ended)
        return;
    if (onTap_)
        onTap_();
    else
        target_.dispatchEvent(scene::Event::TRIGGERED);
}

void TapTracker::setState(State state) {
    if (std::exchange(state_, state) != state)
        onStateChange_();
}

} // namespace toolkit
