/*
 * Ties a list's key handling, and optionally the suspension of focus, to its visibility. Showing
 * the list registers onKeyDown with the shared keyboard controller, and hiding it removes it. A
 * key then either moves the selection or chooses a row, which is announced by an event.
 */
#include "haulcraft/shared/controls/ListWithKeyboardSupport.hpp"

#include "haulcraft/shared/events/SaveLoadEvent.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "toolkit/FocusManager.hpp"

namespace haulcraft {

ListWithKeyboardSupport::ListWithKeyboardSupport(bool suspendsFocus) : suspendsFocus_(suspendsFocus) {
    addEventListener(scene::Event::ADDED, this, &ListWithKeyboardSupport::onAdded);
}

void ListWithKeyboardSupport::setVisible(bool visible) {
    List::setVisible(visible);
    listenToKeys(visible);
    suspendFocus(visible);
}

void ListWithKeyboardSupport::onAdded() {
    listenToKeys(visible());
}

bool ListWithKeyboardSupport::onKeyDown(scene::KeyboardEvent& event) {
    if (!parent())
        return false;
    if (event.keyCode == scene::Key::Up || event.keyCode == scene::Key::Down) {
        // The key counts as consumed even if the list had no use for it, so handlers of lower
        // priority never see the arrows.
        if (handleKey(event))
            event.preventDefault();
        return true;
    }
    // Key 1 gives index 0. Key 0 gives -1, which selectIndex refuses, so that key stays
    // unconsumed.
    return platform::isDigit(event.keyCode) && selectIndex(platform::digitOf(event.keyCode) - 1);
}

bool ListWithKeyboardSupport::selectIndex(int index) {
    if (index < 0 || index >= itemCount())
        return false;
    setSelectedIndex(index);
    scrollToIndex(index);
    dispatchEvent(SaveLoadEvent::CONFIRM_SELECTION);
    return true;
}

void ListWithKeyboardSupport::onDispose() {
    suspendFocus(false);
    List::onDispose();
}

void ListWithKeyboardSupport::listenToKeys(bool listening) {
    SharedKeyboardController::instance().setKeyDownListener(listening, this, &ListWithKeyboardSupport::onKeyDown,
                                                            KeyPriority::LIST);
}

void ListWithKeyboardSupport::suspendFocus(bool suspend) {
    // Passes on changes only: showing a list twice suspends focus once, and disposing of a hidden
    // one doesn't resume it again.
    if (suspendsFocus_ && std::exchange(focusSuspended_, suspend) != suspend)
        toolkit::FocusManager::instance().setSuspended(suspend);
}

} // namespace haulcraft
