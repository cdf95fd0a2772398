/*
 * Adapts the general row to trailers parked end to end, changing only the visible lines and the
 * distance from one trailer to the next.
 */
#include "haulcraft/modules/parking/obstacles/PPObstacleTrailerCollection.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"

namespace haulcraft::parking {

PPObstacleTrailerCollection::PPObstacleTrailerCollection(scene::Sprite& container, int startX, double angle,
                                                         int defaultOpenSpace)
    : ObstacleTrailerCollection(container, {.numTrailers = 4,
                                            .startX = startX,
                                            .angle = angle,
                                            .defaultOpenSpace = defaultOpenSpace,
                                            .align = RowAlignment::ALIGN_NONE}) {}

void PPObstacleTrailerCollection::makeTrailers(double scale) {
    ObstacleTrailerCollection::makeTrailers(scale);
    // The base has to build the trailers first, since the list is empty until then.
    for (const auto& trailer : obstacleTrailers())
        trailer->setShowLines(false);
}

double PPObstacleTrailerCollection::fitSpace(ObstacleTrailer& /*trailer*/) const {
    // The next trailer begins one trailer length plus the gap further on. The trailer's own space
    // width is left alone, as it only places the lines, which are hidden here.
    return (ParkingConstants::OBSTACLE_TRAILER_LENGTH + spaceWidth()) * scale();
}

} // namespace haulcraft::parking
