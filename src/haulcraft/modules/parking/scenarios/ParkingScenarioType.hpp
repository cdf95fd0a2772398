#pragma once

#include <string_view>

namespace haulcraft::parking {

/// The kind of a parking lot.
enum class ParkingScenarioType { BACK_IN, PULL_THROUGH, PARALLEL };

std::string_view toString(ParkingScenarioType type);
/// The type with exactly that text. Throws `ArgumentError` for any other.
ParkingScenarioType getByValue(std::string_view text);

} // namespace haulcraft::parking
