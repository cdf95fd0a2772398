#pragma once

#include "haulcraft/modules/parking/interfaces/IParkingScenario.hpp"

#include <vector>

namespace haulcraft::parking {

/// The lots that are known while the parking module is open, in the order of their file.
class Scenarios {
public:
    Scenarios() = delete;

    static void addScenario(ScenarioPtr scenario) { all_.push_back(std::move(scenario)); }
    /// The first of that name, or null.
    static ScenarioPtr getScenario(std::string_view name);
    static const std::vector<ScenarioPtr>& getAllScenarios() { return all_; }
    static void clear() { all_.clear(); }

private:
    static inline std::vector<ScenarioPtr> all_;
};

} // namespace haulcraft::parking
