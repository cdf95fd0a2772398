/*
 * Holds what the ways of driving share: the state, the held-key flags and the per-frame step that
 * turns those flags into steering and speed. `init` must come before any driving, since it sets
 * the vehicle and registers for state changes. `setState` then joins or leaves the animation clock
 * before telling the subclass.
 */
#include "haulcraft/modules/parking/ui/input/VehicleController.hpp"

#include "haulcraft/modules/parking/events/SettingsChangedEvent.hpp"
#include "haulcraft/modules/parking/events/VehicleControllerEvent.hpp"
#include "haulcraft/modules/parking/vehicle/AbstractVehicle.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::parking {

void VehicleController::init(AbstractVehicle& vehicle, scene::Stage& /*stage*/) {
    vehicle_ = &vehicle;
    stateController_.addToggleable(*this);
    setState(ParkingState::SETUP);
}

void VehicleController::setState(ParkingState state) {
    state_ = state;
    if (isDriving()) {
        scene::animationClock().add(*this);
    } else {
        scene::animationClock().remove(*this);
        // A key still down when a drive ends must not move the truck in the next one.
        holdingUp_ = holdingDown_ = holdingLeft_ = holdingRight_ = false;
    }
    onStateChanged();
}

void VehicleController::setEnabled(bool enabled) {
    enabled_ = enabled;
    // `vehicle_` is null until `init`, and the controller may be disabled before that.
    if (!enabled && vehicle_ && isDriving())
        vehicle_->stop();
}

void VehicleController::advanceTime(double /*seconds*/) {
    if (!enabled_ || !isActive())
        return;
    if (holdingLeft_)
        vehicle_->turnOneTickLeft();
    if (holdingRight_)
        vehicle_->turnOneTickRight();
    applyPedals();
}

void VehicleController::exitSetupState() {
    if (stateController_.state() == ParkingState::SETUP)
        dispatchEvent(VehicleControllerEvent::STARTED_INPUT);
}

void VehicleController::adjustMaxSpeed(int level) {
    bubbleEvent(SettingsChangedEvent::TOP_SPEED, {.value = level});
}

void VehicleController::applyPedals() {
    const double speed = vehicle_->currentSpeed();
    // A reference, so that the flag itself can be cleared below. Up wins when both arrows are
    // held.
    bool& pedal = holdingUp_ ? holdingUp_ : holdingDown_;
    if (!pedal) {
        vehicle_->decelerate();
    } else if (holdingUp_ ? speed < 0 : speed > 0) {
        // The opposite arrow stops the truck, and moves it only from its next key-down on.
        vehicle_->setCurrentSpeed(0);
        pedal = false;
    } else if (holdingUp_) {
        vehicle_->accelerate();
    } else {
        vehicle_->reverse();
    }
}

} // namespace haulcraft::parking
