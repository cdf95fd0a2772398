#pragma once

#include "haulcraft/shared/controls/BackButtonAlert.hpp"

namespace haulcraft {

/// Tells the user of a failure. Its one button, Enter, Esc and Back all close it.
inline std::shared_ptr<BackButtonAlert> showErrorAlert(const std::string& message) {
    return BackButtonAlert::show({.message = message, .title = "Error", .buttons = {{"Ok"}}});
}

inline std::shared_ptr<BackButtonAlert> showUnableToSaveAlert() {
    return showErrorAlert("Unable to save");
}

} // namespace haulcraft
