/*
 * Holds a value within a range and converts between it and a fraction of that range.
 */
#include "toolkit/RangeControl.hpp"

namespace toolkit {

void RangeControl::setRange(double minimum, double maximum) {
    change(minimum_, minimum);
    change(maximum_, std::max(minimum, maximum));
    // Qualified, so that an override of setValue is passed over.
    RangeControl::setValue(value_);
}

void RangeControl::setValue(double value) {
    // NaN is refused, since clamp would let it through.
    if (!std::isnan(value) && change(value_, std::clamp(value, minimum_, maximum_)))
        dispatchEvent(scene::Event::CHANGE);
}

double RangeControl::fraction() const {
    return maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 1;
}

double RangeControl::valueAtFraction(double fraction) const {
    return std::lerp(minimum_, maximum_, std::clamp(fraction, 0.0, 1.0));
}

} // namespace toolkit
