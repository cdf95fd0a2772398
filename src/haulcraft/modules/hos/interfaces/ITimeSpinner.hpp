#pragma once

#include "haulcraft/modules/hos/dutylogs/Time.hpp"

namespace haulcraft::hos {

/// An input for a time between two limits. It sends `Event::CHANGE` after every step and every new value.
class ITimeSpinner {
public:
    virtual ~ITimeSpinner() = default;

    virtual const Time& value() const = 0;
    /// Does nothing for the value that the input holds already.
    virtual void setValue(const Time& value) = 0;
    /// Moves the value as far as the limits allow, and announces it even where they allow nothing.
    virtual void stepBy(const Time& amount) = 0;
    /// Ends any motion of the input, before a panel changes what it edits.
    virtual void stopSpinning() = 0;

    /// A new limit takes the value along without announcing it.
    virtual const Time& min() const = 0;
    virtual void setMin(const Time& min) = 0;
    virtual const Time& max() const = 0;
    virtual void setMax(const Time& max) = 0;
};

} // namespace haulcraft::hos
