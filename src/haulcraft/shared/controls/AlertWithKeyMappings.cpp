/*
 * Listens at the shared keyboard controller from construction until the close event, and answers
 * the alert from the keys it is given there.
 */
#include "haulcraft/shared/controls/AlertWithKeyMappings.hpp"

#include "haulcraft/shared/input/SharedKeyboardController.hpp"

namespace haulcraft {

AlertWithKeyMappings::AlertWithKeyMappings() {
    SharedKeyboardController::instance().addKeyDownListener(this, &AlertWithKeyMappings::onKeyDown, KeyPriority::ALERT);
    addEventListener(scene::Event::CLOSE, this, &AlertWithKeyMappings::removeKeyboardEvent);
}

std::shared_ptr<AlertWithKeyMappings> AlertWithKeyMappings::show(const toolkit::AlertOptions& options,
                                                                 KeyMappings keyMappings) {
    auto alert = Alert::show<AlertWithKeyMappings>(options);
    alert->addKeyMappings(std::move(keyMappings));
    return alert;
}

bool AlertWithKeyMappings::onKeyDown(scene::KeyboardEvent& event) {
    // Mappings are searched first, so one for Enter or Esc replaces the default answer.
    const auto mapping = std::ranges::find(keyMappings_, event.keyCode, &KeyFunctionMapping::key);
    if (mapping != keyMappings_.end()) {
        // Runs a copy of the callback, which stays alive even if the call replaces the mappings.
        // The alert is still open while it runs.
        scene::Action(mapping->callback)();
        close();
    } else if (event.isEscapeOrBack()) {
        onPressCancel();
    } else if (event.keyCode == scene::Key::Enter) {
        onPressOK();
        close();
    } else {
        return false;
    }
    event.swallow();
    return true;
}

void AlertWithKeyMappings::removeKeyboardEvent() {
    // Must name the same object and method as the constructor did, to match that registration.
    SharedKeyboardController::instance().removeKeyDownListener(this, &AlertWithKeyMappings::onKeyDown);
}

} // namespace haulcraft
