#pragma once

#include "haulcraft/modules/parking/scenarios/ParkingScenarioType.hpp"

#include <memory>
#include <string>

namespace scene {
class Sprite;
}

namespace haulcraft::parking {

class ObstacleTrailerCollection;

/// One kind of parking lot. Distances are in feet.
class IParkingScenario {
public:
    virtual ~IParkingScenario() = default;

    virtual const std::string& name() const = 0;

    /// The width of a space, square to its lines; in a parallel lot, the gap between two trailers.
    virtual double minHorizontalSpacing() const = 0;
    virtual double maxHorizontalSpacing() const = 0;
    virtual double defaultHorizontalSpacing() const = 0;

    /// The maneuvering space: from the top wall's outer edge to the bottom wall's inner face.
    virtual double minVerticalSpacing() const = 0;
    virtual double maxVerticalSpacing() const = 0;
    virtual double defaultVerticalSpacing() const = 0;

    virtual bool hasTopWall() const = 0;
    virtual bool hasLeftWall() const = 0;
    virtual bool hasBottomWall() const = 0;
    virtual const std::string& horizontalSpacingLabel() const = 0;
    virtual double minLotWidth() const = 0;
    virtual ParkingScenarioType scenarioType() const = 0;

    /// A new row of parked trailers, still to be built, for that container.
    virtual std::unique_ptr<ObstacleTrailerCollection> getObstacleTrailerCollection(scene::Sprite& container) const = 0;
    virtual std::shared_ptr<IParkingScenario> clone() const = 0;

    /// Where the row begins, in scene units.
    virtual double leftmostSpaceX() const = 0;
    virtual void setLeftmostSpaceX(double x) = 0;
};

using ScenarioPtr = std::shared_ptr<const IParkingScenario>;

} // namespace haulcraft::parking
