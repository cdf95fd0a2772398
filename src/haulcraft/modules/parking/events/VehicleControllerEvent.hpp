#pragma once

#include "scene/Event.hpp"

namespace haulcraft::parking {

/// What an input controller asks of the parking screen.
struct VehicleControllerEvent : scene::Event {
    static constexpr scene::EventType<VehicleControllerEvent> STARTED_INPUT{"startedInput"};
    static constexpr scene::EventType<VehicleControllerEvent> ENABLE_DEBUG_COORDINATES{"enableDebugCoordinates"};
    static constexpr scene::EventType<VehicleControllerEvent> DISABLE_DEBUG_COORDINATES{"disableDebugCoordinates"};
};

} // namespace haulcraft::parking
