/*
 * Draws a wall as one filled rectangle with a collision outline over it, and takes no touches.
 */
#include "haulcraft/modules/parking/obstacles/ObstacleWall.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/modules/parking/physics/WorldCollisionBounds.hpp"
#include "scene/Quad.hpp"

namespace haulcraft::parking {

ObstacleWall::ObstacleWall(const scene::Sprite& world, double width, double height)
    : outline_(addNew<WorldCollisionBounds>(world)) {
    addNew<scene::Quad>(width, height, ParkingConstants::WALL_COLOR);
    // Starts at the same corner and has the same size as the drawn rectangle.
    outline_->setRectangle({0, 0, width, height});
    setTouchable(false);
}

} // namespace haulcraft::parking
