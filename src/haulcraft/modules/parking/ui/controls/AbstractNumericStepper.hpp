#pragma once

#include "toolkit/LayoutGroup.hpp"

namespace haulcraft::parking {

/// A number that is kept within a range and stepped by an increment. It sends "change" whenever the value is set.
class AbstractNumericStepper : public toolkit::LayoutGroup {
public:
    explicit AbstractNumericStepper(double startingValue = 0, double min = 0, double max = 100, double increment = 1)
        : value_(startingValue), min_(min), max_(std::max(min, max)), increment_(increment) {}

    double value() const { return value_; }
    virtual void setValue(double value);

    /// Each takes the other bound, and the value, along where it has to.
    double min() const { return min_; }
    double max() const { return max_; }
    void setMin(double min);
    void setMax(double max);

    double increment() const { return increment_; }
    void setIncrement(double increment) { increment_ = increment; }
    void incrementOneTick() { setValue(std::min(max_, value_ + increment_)); }
    void decrementOneTick() { setValue(std::max(min_, value_ - increment_)); }

    void setBubbleEvents(bool bubble) { bubbleEvents_ = bubble; }
    /// Whether a value outside the range throws `RangeError` in place of being clamped.
    void setThrowRangeErrors(bool throws) { throwRangeErrors_ = throws; }

protected:
    /// The value that setting this one would store.
    double accepted(double value) const;

private:
    double value_;
    double min_;
    double max_;
    double increment_;
    bool bubbleEvents_ = true;
    bool throwRangeErrors_ = false;
};

} // namespace haulcraft::parking
