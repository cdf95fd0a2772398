#pragma once

#include "scene/Event.hpp"
#include "scene/Geometry.hpp"

namespace haulcraft::parking {

/// The truck hit a wall, a parked trailer or its own trailer; it bubbles.
struct CollisionEvent : scene::Event {
    static constexpr scene::EventType<CollisionEvent> HIT_OBSTACLE{"hitObstacle"};

    /// In scene coordinates.
    scene::Point pointOfCollision;
};

} // namespace haulcraft::parking
