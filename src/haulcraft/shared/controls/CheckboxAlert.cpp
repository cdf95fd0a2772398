/*
 * Builds the alert through the shared Alert::show and sets the check box's label afterwards, since
 * the options passed to show hold only message, title and buttons.
 */
#include "haulcraft/shared/controls/CheckboxAlert.hpp"

namespace haulcraft {

std::shared_ptr<CheckboxAlert> CheckboxAlert::show(const std::string& message, const std::string& title,
                                                   const std::vector<toolkit::ButtonItem>& buttons,
                                                   const std::string& checkLabel) {
    auto alert = Alert::show<CheckboxAlert>({message, title, buttons});
    alert->setCheckLabel(checkLabel);
    return alert;
}

} // namespace haulcraft
