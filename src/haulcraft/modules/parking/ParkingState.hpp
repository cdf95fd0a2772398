#pragma once

#include <string_view>

namespace haulcraft::parking {

/// Whether a drive is under way, or the user is arranging the lot and the truck.
enum class ParkingState { DRIVING, SETUP };

constexpr std::string_view toString(ParkingState state) {
    return state == ParkingState::DRIVING ? "driving" : "setup";
}

} // namespace haulcraft::parking
