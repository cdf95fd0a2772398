#pragma once

#include "haulcraft/modules/parking/ui/input/VehicleController.hpp"

namespace haulcraft::parking {

class CustomSlider;

/// Driving by two sliders at the lower corners of the screen: speed on the left, steering on the right.
class SliderController final : public VehicleController {
public:
    /// How far the released steering slider moves back towards 0 in a frame.
    static constexpr double TURNING_SLIDER_RETURN_SPEED = 2;

    explicit SliderController(ParkingStateController& gameStateController);

    CustomSlider& speedSlider() const { return *speedSlider_; }
    CustomSlider& turningSlider() const { return *turningSlider_; }

    /// Puts the sliders on the stage, above every screen.
    void init(AbstractVehicle& vehicle, scene::Stage& stage) override;
    void hide(bool hideAll = false) override;
    void show() override;
    void advanceTime(double seconds) override;

private:
    std::array<CustomSlider*, 2> sliders() const { return {speedSlider_.get(), turningSlider_.get()}; }
    void placeSliders(scene::Stage& stage);
    void onStateChanged() override;
    void onSteeringGripped();
    void onSteeringReleased();
    void easeSteeringBack();
    void applySpeed(double share);
    void onDispose() override;

    std::shared_ptr<CustomSlider> speedSlider_;
    std::shared_ptr<CustomSlider> turningSlider_;
    bool steeringTouched_ = false;
};

} // namespace haulcraft::parking
