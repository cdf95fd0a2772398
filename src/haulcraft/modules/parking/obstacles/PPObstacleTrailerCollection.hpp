#pragma once

#include "haulcraft/modules/parking/obstacles/ObstacleTrailerCollection.hpp"

namespace haulcraft::parking {

/// The row of the parallel lot: four trailers end to end, without lines. Its space width is the gap between them.
class PPObstacleTrailerCollection final : public ObstacleTrailerCollection {
public:
    PPObstacleTrailerCollection(scene::Sprite& container, int startX, double angle, int defaultOpenSpace);

    void makeTrailers(double scale) override;

private:
    double fitSpace(ObstacleTrailer& trailer) const override;
};

} // namespace haulcraft::parking
