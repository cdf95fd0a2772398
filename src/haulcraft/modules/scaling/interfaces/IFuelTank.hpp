#pragma once

namespace haulcraft::scaling {

/// A tank that holds whole gallons.
class IFuelTank {
public:
    virtual ~IFuelTank() = default;

    virtual int gallonsOfFuel() const = 0;
    /// From 0 for empty to 1 for full.
    virtual void setFuelPercentage(double fraction) = 0;
    /// A negative amount drains the tank.
    virtual void addFuel(int gallons) = 0;
};

} // namespace haulcraft::scaling
