/*
 * Holds a number within a range whose bounds push each other and the value along, and sends a
 * change event from setValue().
 */
#include "haulcraft/modules/parking/ui/controls/AbstractNumericStepper.hpp"

#include "platform/Errors.hpp"
#include "platform/Numbers.hpp"

#include <fmt/core.h>

namespace haulcraft::parking {

void AbstractNumericStepper::setValue(double value) {
    value_ = accepted(value);
    scene::Event event;
    event.bubbles = bubbleEvents_;
    dispatchEvent(scene::Event::CHANGE, event);
}

void AbstractNumericStepper::setMin(double min) {
    // The other bound moves first, since std::clamp needs min_ <= max_. With 0 to 100 and a value
    // of 50, setMin(120) gives the range 120 to 120 and the value 120.
    max_ = std::max(max_, min);
    min_ = min;
    if (value_ < min)
        setValue(min);
}

void AbstractNumericStepper::setMax(double max) {
    min_ = std::min(min_, max);
    max_ = max;
    if (value_ > max)
        setValue(max);
}

double AbstractNumericStepper::accepted(double value) const {
    using platform::numberText;
    if (throwRangeErrors_ && (value < min_ || value > max_)) {
        throw platform::RangeError(fmt::format("Error NS3: Value {} was outside of the range {} to {}",
                                               numberText(value), numberText(min_), numberText(max_)));
    }
    return std::clamp(value, min_, max_);
}

} // namespace haulcraft::parking
