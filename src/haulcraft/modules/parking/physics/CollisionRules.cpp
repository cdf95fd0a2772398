/*
 * Looks for the first crossing in a fixed order: tractor against trailer, then the walls, then the
 * parked trailers. Walls that only stop the truck are tested in between, so a crash found before
 * them ends the frame's tests without stopping the tractor there.
 */
#include "haulcraft/modules/parking/physics/CollisionRules.hpp"

#include "haulcraft/modules/parking/ParkingSessionLayout.hpp"
#include "haulcraft/modules/parking/vehicle/Trailer.hpp"

namespace haulcraft::parking {

std::optional<scene::Point> CollisionRules::apply() {
    if (const auto jackKnife = tractor_.collisionBounds().checkCollision(trailer_.collisionBounds()))
        return jackKnife;
    if (const auto crash = testWalls())
        return crash;
    for (const auto& parked : layout_.row()->obstacleTrailers()) {
        if (const auto crash = crashInto(*parked))
            return crash;
    }
    return {};
}

// A wall that the lot does not have is hidden, and so never collides.
std::optional<scene::Point> CollisionRules::testWalls() {
    for (const ObstacleWall* wall : {&layout_.topWall(), &layout_.leftWall()}) {
        if (const auto crash = crashInto(*wall))
            return crash;
    }
    if (!layout_.leftWall().visible())
        stopAt(layout_.farLeftWall());
    // Only in a pull-through lot is the bottom wall a crash; in the other scenarios it just stops
    // the tractor.
    if (layout_.scenario()->scenarioType() != ParkingScenarioType::PULL_THROUGH)
        stopAt(layout_.bottomWall());
    else if (const auto crash = crashInto(layout_.bottomWall()))
        return crash;
    stopAt(layout_.rightWall());
    return {};
}

std::optional<scene::Point> CollisionRules::crashInto(const ICollider& obstacle) const {
    // The order matters only for the point returned when several shapes cross the same obstacle.
    for (auto* shape : {&tractor_.collisionBounds(), &tractor_.rearBounds(), &trailer_.collisionBounds()}) {
        if (const auto crossing = shape->checkCollision(obstacle.collisionBounds()))
            return crossing;
    }
    return {};
}

void CollisionRules::stopAt(const ICollider& wall) {
    const double speed = tractor_.currentSpeed();
    // A negative speed is reverse, where the trailer goes first. At speed 0 no end leads and there
    // is nothing to stop.
    auto& leadingEnd = speed < 0 ? trailer_.collisionBounds() : tractor_.collisionBounds();
    if (speed != 0 && leadingEnd.checkCollision(wall.collisionBounds()))
        tractor_.stop();
}

} // namespace haulcraft::parking
