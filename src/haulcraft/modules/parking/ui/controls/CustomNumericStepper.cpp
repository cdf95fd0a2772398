/*
 * Builds a stepper from a minus button, a text field and a plus button. Buttons and keys both go
 * through the inherited tick methods into setValue(), which rounds the number, writes the field
 * and leaves storing and the change event to the base class.
 */
#include "haulcraft/modules/parking/ui/controls/CustomNumericStepper.hpp"

#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "platform/Numbers.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/TextInput.hpp"

namespace haulcraft::parking {
namespace {

constexpr double PART_WIDTH = 60;
constexpr double PART_HEIGHT = 55;
constexpr double COMPACT_PART_HEIGHT = 44;
constexpr double DEFAULT_INCREMENT = 0.5;
constexpr double DISABLED_ALPHA = 0.5;

double partHeight() {
    const bool compact = Device::getScreenSize() == ScreenSize::LARGE || Device::isUltraWidescreenAspectRatio();
    return compact ? COMPACT_PART_HEIGHT : PART_HEIGHT;
}

} // namespace

CustomNumericStepper::CustomNumericStepper()
    : minusButton_(addNew<toolkit::Button>("-")),
      valueField_(addNew<toolkit::TextInput>()),
      plusButton_(addNew<toolkit::Button>("+")) {
    setLayout(toolkit::HorizontalLayout{});
    setIncrement(DEFAULT_INCREMENT);
    for (Control* part : std::initializer_list<Control*>{minusButton_.get(), valueField_.get(), plusButton_.get()}) {
        part->setSize(PART_WIDTH, partHeight());
        // The parts give up the focus so that the stepper holds it as a whole and its own focus
        // events switch the keys on and off.
        part->setFocusEnabled(false);
        part->setPadding(0);
    }
    // Written directly to match the starting value of 0: setValue(0) would return early and leave
    // the field blank.
    valueField_->setText("0");
    valueField_->setAllowedCharacters("0123456789.");
    valueField_->setTouchable(false);
    minusButton_->addEventListener(scene::Event::TRIGGERED, this, &CustomNumericStepper::decrementOneTick);
    plusButton_->addEventListener(scene::Event::TRIGGERED, this, &CustomNumericStepper::incrementOneTick);

    setFocusEnabled(true);
    // Left and Right step the value, so a focus move in either direction leads back to the stepper
    // itself.
    setFocusNeighbour(toolkit::FocusMove::Left, this);
    setFocusNeighbour(toolkit::FocusMove::Right, this);
    addEventListener(FOCUS_IN, this, &CustomNumericStepper::onFocusChanged);
    addEventListener(FOCUS_OUT, this, &CustomNumericStepper::onFocusChanged);
}

void CustomNumericStepper::setValue(double value) {
    constexpr double TENTHS = 10;
    // Rounding comes before the range: 2.26 becomes 22.6, then 23, then 2.3. With a maximum of
    // 2.25 the result is 2.25, so a bound may bring in more decimals.
    const double next = accepted(platform::roundHalfUp(value * TENTHS) / TENTHS);
    if (next == this->value())
        return;
    // The field is written before the base class sends the change, so listeners find text and
    // value in step.
    valueField_->setText(platform::numberText(next));
    AbstractNumericStepper::setValue(next);
}

void CustomNumericStepper::setEnabled(bool enabled) {
    // The base class goes first because enableEvents() reads isEnabled().
    AbstractNumericStepper::setEnabled(enabled);
    if (enabled)
        enableEvents();
    else
        disableEvents();
    for (const auto& button : {minusButton_, plusButton_})
        button->setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

void CustomNumericStepper::enableEvents() {
    valueField_->setEditable(isEnabled());
    setTouchable(isEnabled());
}

void CustomNumericStepper::disableEvents() {
    valueField_->setEditable(false);
    setTouchable(false);
}

void CustomNumericStepper::onFocusChanged() {
    SharedKeyboardController::instance().setKeyDownListener(hasFocus(), this, &CustomNumericStepper::onKeyDown,
                                                            KeyPriority::NUMERIC_STEPPER);
}

bool CustomNumericStepper::onKeyDown(scene::KeyboardEvent& event) {
    switch (event.keyCode) {
    case scene::Key::Minus:
    case scene::Key::Left:
        decrementOneTick();
        return true;
    case scene::Key::Equal:
    case scene::Key::Right:
        incrementOneTick();
        return true;
    default:
        return false;
    }
}

} // namespace haulcraft::parking
