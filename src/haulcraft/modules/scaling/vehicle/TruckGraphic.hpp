#pragma once

#include "haulcraft/modules/scaling/interfaces/ILoadedTrailer.hpp"
#include "scene/Image.hpp"
#include "scene/Sprite.hpp"

namespace toolkit {
class Slider;
}

namespace haulcraft::scaling {

/// The rig from the side, facing left, with the cargo-position slider on its trailer. It sets the scale of the whole
/// simulator, and sends "change" whenever the cargo moves. The notched components slide its pictures.
class TruckGraphic final : public scene::Sprite, public ILoadedTrailer {
public:
    static constexpr int VIBRATION_MS = 50;

    explicit TruckGraphic(const TrailerProperties& trailerProperties);

    scene::Image& cab() const { return *cab_; }
    /// Its x is its centre.
    scene::Image& fifthWheel() const { return *fifthWheel_; }
    scene::Image& trailer() const { return *trailer_; }
    scene::Image& trailerWheels() const { return *trailerWheels_; }

    const TrailerProperties& trailerProperties() const override { return trailerProperties_; }
    double vehicleScale() const { return vehicleScale_; }

    double cargoPosition() const override;
    /// Limited to the slider's range.
    void setCargoPosition(double feet);

    /// Moves the fifth wheel's centre, and with it the trailer but not its tandem.
    void placeFifthWheel(double x);

    /// The feet from the kingpin to the rear axle, as the tandem's picture stands.
    double kcra() const;
    void setKcra(double feet);

private:
    void updateLayout(int stageWidth, int stageHeight);
    void scaleToStage(int stageWidth);
    void alignSlider();
    /// Where the tandem's picture would stand at a KCRA of 0.
    double tandemOrigin() const;

    void onSliderChange(scene::Event& event);
    void refreshThumbLabel();

    TrailerProperties trailerProperties_;
    double vehicleScale_ = 1;

    /// From back to front.
    std::shared_ptr<scene::Image> trailerUnderside_;
    std::shared_ptr<scene::Image> trailerWheels_;
    std::shared_ptr<scene::Image> fifthWheel_;
    std::shared_ptr<scene::Image> cab_;
    std::shared_ptr<scene::Image> trailer_;
    std::shared_ptr<toolkit::Slider> slider_;
};

} // namespace haulcraft::scaling
