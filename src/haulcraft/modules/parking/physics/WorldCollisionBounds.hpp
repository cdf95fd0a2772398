#pragma once

#include "quillon/physics/AdvancedCollisionBounds.hpp"

namespace haulcraft::parking {

/// A collision polygon in the coordinates of the driving scene, which the camera's zoom and pan leave alone.
class WorldCollisionBounds final : public quillon::AdvancedCollisionBounds {
public:
    /// The world holds the polygon's carrier.
    explicit WorldCollisionBounds(const scene::Sprite& world) : world_(world) {}

private:
    scene::Matrix toTestSpace() const override { return matrixTo(world_); }

    const scene::Sprite& world_;
};

} // namespace haulcraft::parking
