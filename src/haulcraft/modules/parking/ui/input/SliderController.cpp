/*
 * Drives the vehicle from the positions of two vertical sliders, read once per frame. Gripping
 * either one asks for a drive to start, and moving one off 0 makes this the active controller.
 * Released, the speed slider jumps to 0 at once, while the steering slider eases back frame by
 * frame. The sliders sit directly on the stage, so this class must show, hide and dispose of them
 * itself.
 */
#include "haulcraft/modules/parking/ui/input/SliderController.hpp"

#include "haulcraft/modules/parking/events/SettingsPanelEvent.hpp"
#include "haulcraft/modules/parking/ui/controls/CustomSlider.hpp"
#include "haulcraft/modules/parking/vehicle/AbstractVehicle.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "platform/Host.hpp"
#include "scene/Stage.hpp"

namespace haulcraft::parking {
namespace {

// Slider values run from -100 to 100 and are divided by this to give shares from -1 to 1.
constexpr double FULL_DEFLECTION = 100;
constexpr double THUMB_OVERHANG = 20;
constexpr double RESTING_ALPHA = 0.8;

constexpr double HEIGHT = 330;
constexpr double ULTRA_WIDE_HEIGHT = 270;
constexpr double EDGE_MARGIN = 14;
/// Clear of the rounded corners and the notch.
constexpr double ULTRA_WIDE_IOS_EDGE_MARGIN = 28;

std::shared_ptr<CustomSlider> makeSlider(std::string_view thumbStyleName) {
    auto slider = scene::make<CustomSlider>(toolkit::Direction::Vertical);
    slider->setRange(-FULL_DEFLECTION, FULL_DEFLECTION);
    // Keeps the keyboard focus off the sliders.
    slider->setFocusEnabled(false);
    slider->setThumbOverhang(THUMB_OVERHANG);
    slider->setThumbStyleName(thumbStyleName);
    return slider;
}

} // namespace

SliderController::SliderController(ParkingStateController& gameStateController)
    : VehicleController(gameStateController),
      speedSlider_(makeSlider(StyleNames::ACCELERATION_SLIDER_NUB)),
      turningSlider_(makeSlider(StyleNames::STEERING_SLIDER_NUB)) {
    speedSlider_->addEventListener(CustomSlider::BEGIN_INTERACTION, this, &SliderController::exitSetupState);
    // Letting go counts as no pedal, and `applySpeed` then slows the truck down.
    speedSlider_->addEventListener(CustomSlider::END_INTERACTION, this, [this] { speedSlider_->setValue(0); });
    turningSlider_->addEventListener(CustomSlider::BEGIN_INTERACTION, this, &SliderController::onSteeringGripped);
    turningSlider_->addEventListener(CustomSlider::END_INTERACTION, this, &SliderController::onSteeringReleased);
}

void SliderController::init(AbstractVehicle& vehicle, scene::Stage& stage) {
    // The base class enters SETUP here, so `onStateChanged` has already zeroed and dimmed the
    // sliders by the time they reach the stage.
    VehicleController::init(vehicle, stage);
    placeSliders(stage);
    // The settings panel needs the handles gone too, hence `hide(true)`.
    stage.addEventListener(SettingsPanelEvent::SHOW, this, [this] { hide(true); });
    stage.addEventListener(SettingsPanelEvent::HIDE, this, &SliderController::show);
}

void SliderController::hide(bool hideAll) {
    for (CustomSlider* slider : sliders()) {
        if (hideAll)
            slider->setVisible(false);
        else
            slider->setTracksVisible(false);
    }
}

void SliderController::show() {
    for (CustomSlider* slider : sliders()) {
        slider->setVisible(true);
        // The controllers are the last to be told of a new state.
        slider->setTracksVisible(stateController().state() == ParkingState::DRIVING);
    }
}

void SliderController::advanceTime(double /*seconds*/) {
    const double steering = turningSlider_->value() / FULL_DEFLECTION;
    const double speed = speedSlider_->value() / FULL_DEFLECTION;
    if (steering != 0 || speed != 0)
        activate();
    // Once active, the controller goes on with both sliders at 0, so that the truck straightens
    // and slows down. It stops only when another controller takes over.
    if (!isActive())
        return;
    vehicle().setTurnPercentage(steering);
    // Runs after the vehicle has taken this frame's steering, so the eased value counts from the
    // next frame. A held slider stays where the finger has put it.
    if (!steeringTouched_)
        easeSteeringBack();
    applySpeed(speed);
}

void SliderController::placeSliders(scene::Stage& stage) {
    const bool ultraWide = Device::isUltraWidescreenAspectRatio();
    const bool ios = platform::Host::instance().operatingSystem() == platform::OperatingSystem::IOS;
    const double margin = ultraWide && ios ? ULTRA_WIDE_IOS_EDGE_MARGIN : EDGE_MARGIN;
    const double height = ultraWide ? ULTRA_WIDE_HEIGHT : HEIGHT;
    for (const auto& slider : {speedSlider_, turningSlider_}) {
        stage.addChild(slider);
        slider->setHeight(height);
        slider->setY(stage.stageHeight() - height - margin);
        // The width is needed below to place the right-hand slider, so the layout has to be
        // settled first.
        slider->validate();
    }
    speedSlider_->setX(margin);
    turningSlider_->setX(stage.stageWidth() - turningSlider_->width() - margin);
}

void SliderController::onStateChanged() {
    for (CustomSlider* slider : sliders()) {
        slider->setAlpha(isDriving() ? 1 : RESTING_ALPHA);
        // The next drive must start from neutral controls, even if this one ended with a slider
        // deflected.
        if (!isDriving())
            slider->setValue(0);
    }
}

void SliderController::onSteeringGripped() {
    exitSetupState();
    // Stops `easeSteeringBack` from pulling the handle away from the finger.
    steeringTouched_ = true;
}

void SliderController::onSteeringReleased() {
    steeringTouched_ = false;
    // A finger that stayed down through a reset must not steer the next drive.
    if (!isDriving())
        turningSlider_->setValue(0);
}

void SliderController::easeSteeringBack() {
    const double value = turningSlider_->value();
    // Clamping the step keeps it from overshooting 0: a value of 5 goes to 3, 1 and then 0, and -1
    // goes straight to 0.
    turningSlider_->setValue(value - std::clamp(value, -TURNING_SLIDER_RETURN_SPEED, TURNING_SLIDER_RETURN_SPEED));
}

void SliderController::applySpeed(double share) {
    if (share == 0)
        return vehicle().decelerate();
    // A negative product means that the slider points against the motion. At a speed of 3 and a
    // share of -0.5, the truck is halted before the new share is applied, so it doesn't have to
    // slow down through 0.
    if (share * vehicle().currentSpeed() < 0)
        vehicle().setCurrentSpeed(0);
    vehicle().setSpeedPercentage(share);
}

void SliderController::onDispose() {
    for (CustomSlider* slider : sliders())
        slider->dispose();
    VehicleController::onDispose();
}

} // namespace haulcraft::parking
