/*
 * Tests for Back before the mappings are searched, so that no mapping can claim it; other keys go
 * to the base class.
 */
#include "haulcraft/shared/controls/BackButtonAlert.hpp"

namespace haulcraft {

// Hides the base's show(), which would create the base type without this key handling.
std::shared_ptr<BackButtonAlert> BackButtonAlert::show(const toolkit::AlertOptions& options, KeyMappings keyMappings) {
    auto alert = Alert::show<BackButtonAlert>(options);
    alert->addKeyMappings(std::move(keyMappings));
    return alert;
}

bool BackButtonAlert::onKeyDown(scene::KeyboardEvent& event) {
    if (event.keyCode != scene::Key::Back)
        return AlertWithKeyMappings::onKeyDown(event);
    event.swallow();
    onPressCancel();
    return true;
}

} // namespace haulcraft
