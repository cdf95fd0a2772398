/*
 * Holds a time between two bounds and steps it with a pair of arrows. Steps and setValue() go
 * through moveTo(), which clamps and sends CHANGE, whereas a new bound moves the value silently.
 */
#include "haulcraft/modules/hos/ui/controls/TimeArrows.hpp"

namespace haulcraft::hos {

void TimeArrows::setValue(const Time& value) {
    if (value != value_)
        moveTo(value);
}

void TimeArrows::setMin(const Time& min) {
    min_ = min;
    value_ = std::max(value_, min);
}

void TimeArrows::setMax(const Time& max) {
    max_ = max;
    value_ = std::min(value_, max);
}

Time TimeArrows::keyStep(int direction, bool shift) {
    return Time(0, direction * (shift ? Time::MINUTES_PER_HOUR : HOSConstants::DEFAULT_MINUTE_STEP));
}

void TimeArrows::initialize() {
    ArrowButtonPair::initialize();
    enableEvents();
}

void TimeArrows::onPress(int direction) {
    // A key or a second finger can hide the panel while an arrow is held.
    if (isShowing())
        stepBy(Time(0, direction * HOSConstants::DEFAULT_MINUTE_STEP));
}

void TimeArrows::moveTo(const Time& value) {
    // CHANGE follows even if clamping undoes the step, as when stepping up from the maximum.
    value_ = std::min(std::max(value, min_), max_);
    dispatchEvent(scene::Event::CHANGE);
}

} // namespace haulcraft::hos
