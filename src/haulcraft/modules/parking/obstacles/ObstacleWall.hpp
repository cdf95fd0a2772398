#pragma once

#include "haulcraft/modules/parking/interfaces/ICollider.hpp"

namespace haulcraft::parking {

/// A wall of the lot. Setting its size stretches its body and its polygon together.
class ObstacleWall final : public scene::Sprite, public ICollider {
public:
    ObstacleWall(const scene::Sprite& world, double width, double height);

    quillon::AdvancedCollisionBounds& collisionBounds() const override { return *outline_; }

private:
    std::shared_ptr<quillon::AdvancedCollisionBounds> outline_;
};

} // namespace haulcraft::parking
