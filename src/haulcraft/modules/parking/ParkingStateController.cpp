/*
 * Flips the state and passes it on to a list that holds each toggleable once.
 */
#include "haulcraft/modules/parking/ParkingStateController.hpp"

#include <algorithm>

namespace haulcraft::parking {

void ParkingStateController::toggleState() {
    state_ = state_ == ParkingState::DRIVING ? ParkingState::SETUP : ParkingState::DRIVING;
    // Walks a copy, so that a `setState` may change the list without upsetting the loop.
    for (IToggleableGameState* toggleable : std::vector(toggleables_))
        toggleable->setState(state_);
}

void ParkingStateController::addToggleable(IToggleableGameState& toggleable) {
    if (std::ranges::find(toggleables_, &toggleable) == toggleables_.end())
        toggleables_.push_back(&toggleable);
}

} // namespace haulcraft::parking
