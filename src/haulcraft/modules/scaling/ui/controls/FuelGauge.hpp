#pragma once

#include "haulcraft/shared/controls/BarSlider.hpp"

namespace haulcraft::scaling {

/// The fuel slider: empty to full, labelled in gallons and pounds.
class FuelGauge final : public BarSlider {
public:
    FuelGauge();

    void setValue(double gallons) override;
    void setFuelPercentage(double fraction);
};

} // namespace haulcraft::scaling
