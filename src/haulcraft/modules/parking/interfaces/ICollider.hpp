#pragma once

#include "quillon/physics/AdvancedCollisionBounds.hpp"

namespace haulcraft::parking {

/// Something that carries a collision polygon.
class ICollider {
public:
    virtual ~ICollider() = default;

    virtual quillon::AdvancedCollisionBounds& collisionBounds() const = 0;
};

} // namespace haulcraft::parking
