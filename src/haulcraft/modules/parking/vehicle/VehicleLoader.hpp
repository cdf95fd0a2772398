#pragma once

#include "haulcraft/modules/parking/vehicle/TractorProperties.hpp"
#include "haulcraft/modules/parking/vehicle/TrailerProperties.hpp"
#include "quillon/files/XMLLoader.hpp"

namespace haulcraft::parking {

/// Reads the preset tractors and their trailers. A file without a preset, or with one that cannot be used, gives
/// "ioError".
class VehicleLoader final : public quillon::XMLLoader {
public:
    VehicleLoader() : XMLLoader("ParkingPresets.xml") {}

    /// Of equal length, in the file's order.
    const std::vector<TractorProperties>& tractorPresets() const { return tractors_; }
    const std::vector<TrailerProperties>& trailerPresets() const { return trailers_; }

private:
    void parseXML() override;

    std::vector<TractorProperties> tractors_;
    std::vector<TrailerProperties> trailers_;
};

} // namespace haulcraft::parking
