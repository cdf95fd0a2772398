/*
 * Follows one touch at a time through a row. The stage of the touch decides whether the row looks
 * pressed, and the two virtual hooks decide what its start and end mean. Removal from the stage or
 * disabling drops the touch.
 */
#include "haulcraft/shared/controls/SelectableListItemRenderer.hpp"

namespace haulcraft {

using scene::TouchPhase;

SelectableListItemRenderer::SelectableListItemRenderer() {
    addEventListener(scene::TouchEvent::TOUCH, this, &SelectableListItemRenderer::onTouch);
    addEventListener(scene::Event::REMOVED_FROM_STAGE, this, &SelectableListItemRenderer::forgetTouch);
}

toolkit::State SelectableListItemRenderer::state() const {
    return withSelection(isTouching_ ? toolkit::State::Down : toolkit::State::Up, isSelected());
}

void SelectableListItemRenderer::touchBegan(const scene::Touch& touch) {
    startedTouching();
    touchID_ = touch.id;
}

void SelectableListItemRenderer::touchEnded(const scene::Touch& touch) {
    if (!touch.isOver(*this))
        return;
    setSelected(true);
    bubbleEvent(scene::Event::TRIGGERED);
}

void SelectableListItemRenderer::startedTouching() {
    isTouching_ = true;
    refreshState();
}

void SelectableListItemRenderer::stoppedTouching() {
    isTouching_ = false;
    refreshState();
}

// While touch 3 is held, a second finger with ID 4 matches no branch and changes nothing.
void SelectableListItemRenderer::onTouch(const scene::TouchEvent& event) {
    const scene::Touch& touch = event.touch;
    if (!isEnabled()) {
        forgetTouch();
    } else if (touchID_ == NO_TOUCH && touch.phase == TouchPhase::Began) {
        touchBegan(touch);
    } else if (touchID_ == touch.id && touch.phase == TouchPhase::Ended) {
        // Released before the hook runs, because touchEnded may return early, and its event's
        // listeners should find the row no longer pressed.
        forgetTouch();
        touchEnded(touch);
    } else if (touchID_ == touch.id && touch.isOver(*this)) {
        startedTouching();
    } else if (touchID_ == touch.id) {
        // Sliding off the row only lifts it. The ID is kept, so sliding back presses it again.
        stoppedTouching();
    }
}

void SelectableListItemRenderer::forgetTouch() {
    touchID_ = NO_TOUCH;
    stoppedTouching();
}

} // namespace haulcraft
