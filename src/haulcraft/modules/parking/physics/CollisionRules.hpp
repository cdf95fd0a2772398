#pragma once

#include "scene/Geometry.hpp"

#include <optional>

namespace haulcraft::parking {

class ICollider;
class ParkingSessionLayout;
class Tractor;
class Trailer;

/// One frame's tests of the truck against its own trailer, the walls and the parked trailers.
class CollisionRules {
public:
    /// The layout has its lot.
    CollisionRules(Tractor& tractor, const Trailer& trailer, const ParkingSessionLayout& layout)
        : tractor_(tractor), trailer_(trailer), layout_(layout) {}

    /// The point of the first crash, if there is one. The walls that do no harm stop the tractor on the way.
    std::optional<scene::Point> apply();

private:
    std::optional<scene::Point> testWalls();
    std::optional<scene::Point> crashInto(const ICollider& obstacle) const;
    /// Only the end that leads is tested, so the truck can always drive away again.
    void stopAt(const ICollider& wall);

    Tractor& tractor_;
    const Trailer& trailer_;
    const ParkingSessionLayout& layout_;
};

} // namespace haulcraft::parking
