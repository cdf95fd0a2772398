#pragma once

#include "scene/Event.hpp"

namespace haulcraft::parking {

/// An entry of the tractor catalogue was selected.
struct VehicleSelectedEvent : scene::Event {
    static constexpr scene::EventType<VehicleSelectedEvent> VEHICLE_SELECTED{"vehicleSelected"};

    int selectedIndex = 0;
};

} // namespace haulcraft::parking
