#pragma once

#include "haulcraft/modules/parking/vehicle/VehicleCollection.hpp"
#include "toolkit/ItemRenderer.hpp"

namespace haulcraft::parking {

/// The catalogue's tractors as the items of a list.
inline std::vector<toolkit::ListItem> tractorItems(const VehicleCollection& catalogue) {
    std::vector<toolkit::ListItem> items;
    for (const TractorProperties& tractor : catalogue.allTractors())
        items.push_back({tractor.toString(), tractor});
    return items;
}

} // namespace haulcraft::parking
