#pragma once

#include "haulcraft/modules/parking/ParkingStateController.hpp"
#include "scene/AnimationClock.hpp"
#include "scene/EventDispatcher.hpp"

namespace scene {
class Stage;
}

namespace haulcraft::parking {

class AbstractVehicle;

/// A way of driving the truck, advanced once per frame while the state is DRIVING. Of all controllers only the active
/// one drives. It sends `VehicleControllerEvent`s and `SettingsChangedEvent::TOP_SPEED`.
class VehicleController : public scene::EventDispatcher, public scene::IAnimatable, public IToggleableGameState {
public:
    /// Registers with the state controller, in SETUP. The vehicle outlives the controller's use.
    virtual void init(AbstractVehicle& vehicle, scene::Stage& stage);
    bool isInitialized() const { return vehicle_ != nullptr; }

    /// A controller that is not enabled takes no keys.
    bool isEnabled() const { return enabled_; }
    /// Disabling takes the only brake away, so a truck under way stops at once.
    void setEnabled(bool enabled);

    bool isActive() const { return active_.get() == this; }
    /// Takes over from whichever controller was driving.
    void activate() { active_ = this; }

    /// Hides the controls on the screen: all of them, or all but their handles.
    virtual void hide(bool /*hideAll*/ = false) {}
    virtual void show() {}

    void setState(ParkingState state) final;
    /// Drives by the held keys.
    void advanceTime(double seconds) override;

protected:
    explicit VehicleController(ParkingStateController& gameStateController) : stateController_(gameStateController) {}

    virtual void onStateChanged() {}

    AbstractVehicle& vehicle() const { return *vehicle_; }
    ParkingStateController& stateController() const { return stateController_; }
    bool isDriving() const { return state_ == ParkingState::DRIVING; }

    /// Asks for a drive to start, unless one is under way.
    void exitSetupState();
    void adjustMaxSpeed(int level);

    bool holdingUp_ = false;
    bool holdingDown_ = false;
    bool holdingLeft_ = false;
    bool holdingRight_ = false;

private:
    void applyPedals();

    static inline scene::WeakRef<VehicleController> active_;

    ParkingStateController& stateController_;
    AbstractVehicle* vehicle_ = nullptr;
    ParkingState state_ = ParkingState::SETUP;
    bool enabled_ = true;
};

/// The keyboard first, then the sliders.
using VehicleControllers = std::vector<scene::Owned<VehicleController>>;

} // namespace haulcraft::parking
