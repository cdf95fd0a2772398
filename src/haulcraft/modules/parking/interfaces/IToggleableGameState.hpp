#pragma once

#include "haulcraft/modules/parking/ParkingState.hpp"

namespace haulcraft::parking {

/// Something that behaves differently while a drive is under way.
class IToggleableGameState {
public:
    virtual ~IToggleableGameState() = default;

    virtual void setState(ParkingState state) = 0;
};

} // namespace haulcraft::parking
