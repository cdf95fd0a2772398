/*
 * Adds a labelled check box to an alert with a Back button; callers read its state through
 * isChecked when the alert is answered.
 */
#pragma once

#include "haulcraft/shared/controls/BackButtonAlert.hpp"
#include "toolkit/Check.hpp"

namespace haulcraft {

/// An alert with a check box under its message.
class CheckboxAlert : public BackButtonAlert {
public:
    CheckboxAlert() { addAfterMessage(check_); }

    static std::shared_ptr<CheckboxAlert> show(const std::string& message, const std::string& title,
                                               const std::vector<toolkit::ButtonItem>& buttons,
                                               const std::string& checkLabel);

    void setCheckLabel(const std::string& label) { check_->setLabel(label); }
    bool isChecked() const { return check_->isSelected(); }

private:
    // Initialised here, so the box already exists when the constructor body hands it to
    // addAfterMessage.
    std::shared_ptr<toolkit::Check> check_ = scene::make<toolkit::Check>();
};

} // namespace haulcraft
