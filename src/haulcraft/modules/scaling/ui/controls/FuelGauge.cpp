/*
 * Extends the bar slider with a tank's capacity and a caption that is rewritten at each setValue.
 */
#include "haulcraft/modules/scaling/ui/controls/FuelGauge.hpp"

#include "haulcraft/modules/scaling/Gallons.hpp"
#include "haulcraft/modules/scaling/ScalingConfigLoader.hpp"

#include <fmt/core.h>

namespace haulcraft::scaling {
namespace {

constexpr double STEPS_PER_TANK = 20;

} // namespace

FuelGauge::FuelGauge() : BarSlider("E", "F") {
    setMax(Config::MAX_GALLONS_OF_FUEL());
    setStep(max() / STEPS_PER_TANK);
}

void FuelGauge::setValue(double gallons) {
    BarSlider::setValue(gallons);
    const double pounds = value() * Config::POUNDS_PER_GALLON();
    // Pounds come from the untruncated gallons: at 7 pounds each, 50.5 gallons read "50 gal, 353
    // lbs", not 350.
    showValueText(fmt::format("Fuel: {} gal, {} lbs", nf_.format(std::trunc(value())), nf_.format(std::trunc(pounds))));
}

void FuelGauge::setFuelPercentage(double fraction) {
    setValue(gallonsAt(fraction, max()));
}

} // namespace haulcraft::scaling
