#pragma once

#include "haulcraft/modules/parking/interfaces/IToggleableGameState.hpp"

#include <vector>

namespace haulcraft::parking {

/// Flips between SETUP and DRIVING, and tells the toggleables in the order in which they were added.
class ParkingStateController {
public:
    ParkingState state() const { return state_; }
    void toggleState();

    /// The toggleable has to live until `clear()`.
    void addToggleable(IToggleableGameState& toggleable);
    void clear() { toggleables_.clear(); }

private:
    ParkingState state_ = ParkingState::SETUP;
    std::vector<IToggleableGameState*> toggleables_;
};

} // namespace haulcraft::parking
