/*
 * Looks a lot up by walking the list in order and comparing whole names, case included.
 */
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"

#include <algorithm>

namespace haulcraft::parking {

ScenarioPtr Scenarios::getScenario(std::string_view name) {
    const auto found = std::ranges::find(all_, name, &IParkingScenario::name);
    return found == all_.end() ? nullptr : *found;
}

} // namespace haulcraft::parking
