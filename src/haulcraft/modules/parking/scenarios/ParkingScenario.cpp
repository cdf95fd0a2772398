/*
 * Builds the row of parked trailers for a lot from its type, leftmost x, lean and open space.
 */
#include "haulcraft/modules/parking/scenarios/ParkingScenario.hpp"

#include "haulcraft/modules/parking/obstacles/PPObstacleTrailerCollection.hpp"
#include "platform/Numbers.hpp"

namespace haulcraft::parking {

std::unique_ptr<ObstacleTrailerCollection>
ParkingScenario::getObstacleTrailerCollection(scene::Sprite& container) const {
    const int startX = platform::toInt(values_.leftmostSpaceX);
    // The collection takes the lean with the opposite sign: a spaceRotation of 0.5 is passed as
    // -0.5.
    const double angle = -values_.spaceRotation;
    // Parallel lots have a collection class of their own; the other two types share one and differ
    // only in the row's alignment.
    if (values_.type == ParkingScenarioType::PARALLEL)
        return std::make_unique<PPObstacleTrailerCollection>(container, startX, angle, values_.defaultOpenSpace);
    const auto align =
        values_.type == ParkingScenarioType::PULL_THROUGH ? RowAlignment::ALIGN_MIDDLE : RowAlignment::ALIGN_BOTTOM;
    return std::make_unique<ObstacleTrailerCollection>(
        container, ObstacleTrailerCollection::Options{
                       .startX = startX, .angle = angle, .defaultOpenSpace = values_.defaultOpenSpace, .align = align});
}

} // namespace haulcraft::parking
