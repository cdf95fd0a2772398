/*
 * Translates lot types to their texts and back through a single table.
 */
#include "haulcraft/modules/parking/scenarios/ParkingScenarioType.hpp"

#include "platform/Errors.hpp"

#include <algorithm>
#include <array>

namespace haulcraft::parking {
namespace {

// The order has to follow the enum, since positions are cast to types and back: "parallel" at
// index 2 is PARALLEL. A new type needs its text at the matching place.
constexpr std::array<std::string_view, 3> TEXTS{"back-in", "pull-through", "parallel"};

} // namespace

std::string_view toString(ParkingScenarioType type) {
    return TEXTS[static_cast<std::size_t>(type)];
}

ParkingScenarioType getByValue(std::string_view text) {
    const auto found = std::ranges::find(TEXTS, text);
    if (found == TEXTS.end())
        throw platform::ArgumentError("Error: Invalid Parking Scenario Type");
    return static_cast<ParkingScenarioType>(found - TEXTS.begin());
}

} // namespace haulcraft::parking
