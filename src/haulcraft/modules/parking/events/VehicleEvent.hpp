#pragma once

#include "scene/Event.hpp"

namespace haulcraft::parking {

/// A change of a vehicle's motion limits.
struct VehicleEvent : scene::Event {
    static constexpr scene::EventType<VehicleEvent> MAX_SPEED_CHANGED{"maxSpeedChanged"};
};

} // namespace haulcraft::parking
