#pragma once

#include "toolkit/Control.hpp"

namespace toolkit {

/// The base of the controls that hold a value within a range. They send "change" whenever the value changes.
class RangeControl : public Control {
public:
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    /// Keeps the value within the new range.
    void setRange(double minimum, double maximum);

    double value() const { return value_; }
    virtual void setValue(double value);

protected:
    /// How far the value lies from the minimum to the maximum, 0 to 1; 1 in a range without length.
    double fraction() const;
    double valueAtFraction(double fraction) const;

private:
    double minimum_ = 0;
    double maximum_ = 1;
    double value_ = 0;
};

} // namespace toolkit
