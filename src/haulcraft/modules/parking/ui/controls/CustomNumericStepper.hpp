#pragma once

#include "haulcraft/modules/parking/ui/controls/AbstractNumericStepper.hpp"
#include "quillon/interfaces/IEventToggle.hpp"

namespace toolkit {
class Button;
class TextInput;
} // namespace toolkit

namespace haulcraft::parking {

/// A value with one decimal between a "-" and a "+" button. With the focus it also answers Left, Right, minus and
/// equals. It sends "change" only when the value changes.
class CustomNumericStepper final : public AbstractNumericStepper, public quillon::IEventToggle {
public:
    CustomNumericStepper();

    void setValue(double value) override;
    void setEnabled(bool enabled) override;

    /// Does nothing while the stepper is disabled.
    void enableEvents() override;
    void disableEvents() override;

    toolkit::Button& minusButton() const { return *minusButton_; }
    toolkit::Button& plusButton() const { return *plusButton_; }
    const toolkit::TextInput& valueField() const { return *valueField_; }

    std::type_index styleClass() const override { return typeid(CustomNumericStepper); }

private:
    void onFocusChanged();
    bool onKeyDown(scene::KeyboardEvent& event);

    std::shared_ptr<toolkit::Button> minusButton_;
    std::shared_ptr<toolkit::TextInput> valueField_;
    std::shared_ptr<toolkit::Button> plusButton_;
};

} // namespace haulcraft::parking
