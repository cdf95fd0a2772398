/*
 * Turns key presses into edits of the log by driving the same status panel, time input and buttons
 * that the screen shows. Each key press first updates the Shift state, is then dropped if a dialog
 * is open, and otherwise goes to edit, whose result tells whether the key was used. Shift is
 * remembered between events because it changes the step of the arrow keys.
 */
#include "haulcraft/modules/hos/ui/HOSKeyboardComponent.hpp"

#include "haulcraft/modules/hos/HOSSession.hpp"
#include "haulcraft/modules/hos/interfaces/IDutyStatusPanel.hpp"
#include "haulcraft/modules/hos/ui/DutyLogGraph.hpp"
#include "haulcraft/modules/hos/ui/panels/NewLogPanel2.hpp"
#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "toolkit/PopUpManager.hpp"

namespace haulcraft::hos {

namespace {

using scene::Key;

// A disabled button leaves the event unswallowed and the key counts as unused.
bool pressIfEnabled(toolkit::Button& button, scene::KeyboardEvent& event) {
    if (!button.isEnabled())
        return false;
    button.trigger();
    event.swallow();
    return true;
}

} // namespace

void HOSKeyboardComponent::disableEvents() {
    listen(false);
    // Nobody would hear it come up.
    holdingShift_ = false;
}

void HOSKeyboardComponent::listen(bool on) {
    auto& keyboard = SharedKeyboardController::instance();
    keyboard.setKeyDownListener(on, this, &HOSKeyboardComponent::onKeyDown, KeyPriority::HOS_EDITING_KEYS);
    keyboard.setKeyUpListener(on, this, &HOSKeyboardComponent::onKeyUp, KeyPriority::HOS_EDITING_KEYS);
}

bool HOSKeyboardComponent::onKeyDown(scene::KeyboardEvent& event) {
    // Noted before the early return, so that the state stays right while a dialog is open.
    if (event.keyCode == Key::Shift)
        holdingShift_ = true;
    // Beneath a question, Backspace would delete entries of a log that the user then chooses to keep.
    if (NewLogPanel2::showing() || toolkit::PopUpManager::instance().topModalPopUp())
        return false;
    if (edit(event))
        return true;
    // Any key that edited nothing hides the graph's pointer, even Shift alone or Enter on a
    // disabled button.
    session_.graph().hidePopup();
    return false;
}

bool HOSKeyboardComponent::onKeyUp(const scene::KeyboardEvent& event) {
    if (event.keyCode == Key::Shift)
        holdingShift_ = false;
    return false;
}

bool HOSKeyboardComponent::edit(scene::KeyboardEvent& event) {
    switch (event.keyCode) {
    case Key::Up:
        statusPanel_.previousStatus();
        return true;
    case Key::Down:
    case Key::D:
        statusPanel_.nextStatus();
        return true;
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
    case Key::Digit4:
        // The keys count from 1 and the statuses from 0, so key 3 picks index 2. The choice is
        // announced, which setDutyStatusByIndex does not do by default.
        statusPanel_.setDutyStatusByIndex(platform::digitOf(event.keyCode) - 1, true);
        return true;
    case Key::Left:
    case Key::Right:
        // The sign gives the direction, and keyStep takes Shift into account for the amount.
        spinner_.stepBy(TimeArrows::keyStep(event.keyCode == Key::Left ? -1 : 1, holdingShift_));
        return true;
    case Key::Enter:
    case Key::Space:
        return pressIfEnabled(btnSet_, event);
    case Key::Backspace:
    case Key::Delete:
        return pressIfEnabled(btnDelete_, event);
    default:
        return false;
    }
}

} // namespace haulcraft::hos
