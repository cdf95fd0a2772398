#pragma once

#include "scene/Event.hpp"

namespace haulcraft::scaling {

/// Fuel was added or drained by other means than the fuel gauge.
struct FuelChangedEvent : scene::Event {
    static constexpr scene::EventType<FuelChangedEvent> FUEL_LEVEL_CHANGED{"fuelLevelChanged"};

    explicit FuelChangedEvent(double fraction) : newPercentage(fraction) {}

    /// From 0 for empty to 1 for full.
    double newPercentage;
};

} // namespace haulcraft::scaling
