/*
 * Turns key events into held flags and direct commands for the vehicle. Each state change swaps
 * the listeners: one for key-downs before a drive, and a pair for key-downs and key-ups during it.
 * Arrow keys only set flags here; the base class's `advanceTime` reads them each frame to steer
 * and move. A handler returns true for a key it has used up.
 */
#include "haulcraft/modules/parking/ui/input/KeyboardController.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/events/VehicleControllerEvent.hpp"
#include "haulcraft/modules/parking/vehicle/AbstractVehicle.hpp"
#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"

namespace haulcraft::parking {

void KeyboardController::onStateChanged() {
    auto& keys = SharedKeyboardController::instance();
    keys.setKeyDownListener(!isDriving(), this, &KeyboardController::onSetupKeyDown, KeyPriority::DRIVING_KEYS);
    keys.setKeyDownListener(isDriving(), this, &KeyboardController::onDrivingKeyDown, KeyPriority::DRIVING_KEYS);
    keys.setKeyUpListener(isDriving(), this, &KeyboardController::onDrivingKeyUp, KeyPriority::DRIVING_KEYS);
}

bool KeyboardController::onSetupKeyDown(scene::KeyboardEvent& event) {
    // The flag is set before the drive is asked for. Entering DRIVING does not clear the flags, so
    // the arrow that starts the drive also moves the truck without a second press.
    if (!isEnabled() || !setHeld(event.keyCode, true))
        return false;
    exitSetupState();
    ParkingSave::setHasUsedKeyboardControls(true);
    return true;
}

bool KeyboardController::onDrivingKeyDown(scene::KeyboardEvent& event) {
    if (!isEnabled())
        return false;
    const scene::Key key = event.keyCode;
    // Any key-down while driving makes this the active controller, even one that does nothing
    // else.
    activate();
    const bool isArrow = setHeld(key, true);
    if (platform::isDigit(key) && platform::digitOf(key) >= ParkingConstants::MIN_SPEED_LEVEL)
        adjustMaxSpeed(platform::digitOf(key));
    // Comes after the digit's event, so that a limit lowered by its listeners holds from this key
    // press on.
    keepWithinTopSpeed();

    if (holdingLeft_ && holdingRight_) {
        vehicle().centerWheels();
    } else if (key == scene::Key::Space || key == scene::Key::R) {
        stateController().toggleState();
        return true;
    }
    if (key == scene::Key::Z)
        dispatchEvent(VehicleControllerEvent::ENABLE_DEBUG_COORDINATES);
    // Digits and Z return false even though they have had their effect, so they can still reach
    // other listeners.
    return isArrow;
}

bool KeyboardController::onDrivingKeyUp(scene::KeyboardEvent& event) {
    // There is no check of `isEnabled` here: an arrow released while the controller is disabled
    // must still clear its flag, or it would count as held afterwards.
    if (event.keyCode != scene::Key::Z)
        return setHeld(event.keyCode, false);
    dispatchEvent(VehicleControllerEvent::DISABLE_DEBUG_COORDINATES);
    return true;
}

bool KeyboardController::setHeld(scene::Key key, bool held) {
    // Pointers to members let one loop set whichever flag belongs to the key.
    static constexpr std::pair<scene::Key, bool VehicleController::*> ARROWS[] = {
        {scene::Key::Up, &KeyboardController::holdingUp_},
        {scene::Key::Down, &KeyboardController::holdingDown_},
        {scene::Key::Left, &KeyboardController::holdingLeft_},
        {scene::Key::Right, &KeyboardController::holdingRight_}};
    for (const auto& [arrow, flag] : ARROWS) {
        if (arrow == key) {
            this->*flag = held;
            return true;
        }
    }
    return false;
}

void KeyboardController::keepWithinTopSpeed() {
    const double limit = vehicle().vehicleProperties().maxSpeed();
    // The sign is the direction of travel and is kept: with a limit of 5, a speed of -8 becomes
    // -5.
    if (const double speed = vehicle().currentSpeed(); std::abs(speed) > limit)
        vehicle().setCurrentSpeed(std::copysign(limit, speed));
}

} // namespace haulcraft::parking
