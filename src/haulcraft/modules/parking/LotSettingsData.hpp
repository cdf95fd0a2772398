#pragma once

#include <optional>
#include <string>
#include <vector>

namespace amf {
class Value;
}

namespace haulcraft::parking {

/// The lot of one drive, as a replay keeps it.
struct LotSettingsData {
    static constexpr const char* ALIAS = "com.haulcraft.modules.parking.LotSettingsData";
    static constexpr const char* OLDER_ALIAS = "com.wayfarer.LotSettingsData";

    std::string scenarioName;
    /// The maneuvering space in whole feet.
    int farWallDistance = 0;
    /// Feet.
    double parkingSpaceWidth = 0;
    /// Which parked trailers are present, from the left.
    std::optional<std::vector<bool>> selectedObstacleTrailers;

    amf::Value toStored() const;
    /// Nothing for a value of another class. The numbers are not checked.
    static std::optional<LotSettingsData> fromStored(const amf::Value& stored);

    bool operator==(const LotSettingsData&) const = default;
};

} // namespace haulcraft::parking
