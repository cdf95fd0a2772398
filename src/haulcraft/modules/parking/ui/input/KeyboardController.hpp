#pragma once

#include "haulcraft/modules/parking/ui/input/VehicleController.hpp"
#include "scene/KeyboardEvent.hpp"

namespace haulcraft::parking {

/// Driving by keys: the arrows start a drive, steer and move; the digits set the speed level; Space and R start over.
class KeyboardController final : public VehicleController {
public:
    explicit KeyboardController(ParkingStateController& gameStateController) : VehicleController(gameStateController) {}

private:
    void onStateChanged() override;
    bool onSetupKeyDown(scene::KeyboardEvent& event);
    bool onDrivingKeyDown(scene::KeyboardEvent& event);
    bool onDrivingKeyUp(scene::KeyboardEvent& event);
    /// Tells whether the key is an arrow.
    bool setHeld(scene::Key key, bool held);
    void keepWithinTopSpeed();
};

} // namespace haulcraft::parking
