/*
 * Lays out the rig's pictures and derives the stage units to the foot, by which trailerProperties_
 * multiplies the dimensions it hands out. A layout scales first, because the later steps read the
 * scaled sizes. It sets only the cab's x: placeFifthWheel() sets that of the trailer and then
 * setKcra() that of the tandem, which is measured from the trailer's kingpin. The slider follows
 * the trailer, and its changes are sent on as this object's own.
 */
#include "haulcraft/modules/scaling/vehicle/TruckGraphic.hpp"

#include "haulcraft/modules/scaling/ScalingConfigLoader.hpp"
#include "haulcraft/modules/scaling/ScalingConstants.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "platform/Host.hpp"
#include "platform/Log.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Engine.hpp"
#include "toolkit/Slider.hpp"

namespace haulcraft::scaling {
namespace {

/// What the cab's picture stands for, and shares of its size.
constexpr double CAB_FEET = 27.9;
// Only this share of the cab's width adds to the rig's length; the trailer overlaps the rest.
constexpr double CAB_AHEAD_OF_TRAILER = 0.64;
// Measured down from the top of the cab's picture.
constexpr double FIFTH_WHEEL_TOP = 0.685;

/// The middle of the cab, as a share of the stage's height.
constexpr double CAB_LEVEL = 0.333;
/// Parts that touch overlap by this much, so that no seam shows.
constexpr double OVERLAP = 1;
/// The tandem is drawn this far behind where it is weighed.
constexpr double TANDEM_SETBACK_FEET = 1;

constexpr double SLIDER_INSET = 16;
constexpr double SLIDER_SCALE = 0.7;
constexpr double CENTERED_WITHIN_FEET = 0.5;

/// How the rig sits across the stage: the share of the width it takes, and the share of the rest that lies before it.
struct Framing {
    double length;
    double lead;
};
constexpr Framing ULTRA_WIDE_FRAMING{0.72, 1 / 2.2};
constexpr Framing USUAL_FRAMING{0.88, 1 / 2.45};

std::shared_ptr<scene::Image> addPicture(scene::Sprite& parent, std::string_view texture) {
    return parent.addNew<scene::Image>(quillon::AssetLoader::assets().getTexture(texture));
}

// Positions grow towards the rear. Half a foot either way still counts as centred, so 0.5 behind
// is centred and 0.6 behind is rear-heavy.
const char* thumbLabelFor(double cargoFeet) {
    const double behindCenter = cargoFeet - Config::CARGO_CENTER_POSITION();
    if (std::abs(behindCenter) <= CENTERED_WITHIN_FEET)
        return "CARGO WEIGHT\nCENTERED";
    return behindCenter < 0 ? "CARGO WEIGHT\nFRONT-HEAVY" : "CARGO WEIGHT\nREAR-HEAVY";
}

} // namespace

// Members are initialised in the order of their declaration, so that order also decides how the
// pictures are stacked.
TruckGraphic::TruckGraphic(const TrailerProperties& trailerProperties)
    : trailerProperties_(trailerProperties),
      trailerUnderside_(addPicture(*this, "TrailerUnderside")),
      trailerWheels_(addPicture(*this, "TrailerWheels")),
      fifthWheel_(addPicture(*this, "FifthWheel")),
      cab_(addPicture(*this, "Cab")),
      trailer_(addPicture(*this, "TrailerSide")),
      slider_(addNew<toolkit::Slider>()) {
    // From here on the picture's x means its centre and its y its top edge, as the placing code
    // expects.
    fifthWheel_->alignPivot(scene::Align::Center, scene::Align::Start);

    slider_->setStyleName(StyleNames::CARGO_POSITION_SLIDER);
    slider_->setScale(SLIDER_SCALE);
    slider_->setRange(Config::MIN_CARGO_POSITION(), Config::MAX_CARGO_POSITION());
    slider_->addEventListener(scene::Event::CHANGE, this, &TruckGraphic::onSliderChange);
    // The listener was added after the range was set, so the first label has to be set by hand.
    refreshThumbLabel();

    updateLayout(scene::mainStage().stageWidth(), scene::mainStage().stageHeight());
}

double TruckGraphic::cargoPosition() const {
    return slider_->value();
}

void TruckGraphic::setCargoPosition(double feet) {
    slider_->setValue(feet);
}

// The kingpin sits on the fifth wheel, so the trailer's nose lies that far to the left of x. The
// tandem stays put, which changes kcra(): at 10 units to the foot, moving 10 to the right shortens
// it by one foot.
void TruckGraphic::placeFifthWheel(double x) {
    fifthWheel_->setX(x);
    trailer_->setX(x - trailerProperties_.noseToKingpin());
    trailerUnderside_->setX(trailer_->x());
    alignSlider();
}

double TruckGraphic::kcra() const {
    return (trailerWheels_->x() - tandemOrigin()) / trailerProperties_.unitScale;
}

// Measures from where the trailer stands now, so a KCRA has to be set again after the trailer
// moves or the scale changes.
void TruckGraphic::setKcra(double feet) {
    trailerWheels_->setX(tandemOrigin() + feet * trailerProperties_.unitScale);
}

// The last term takes off the axle's distance from the picture's left edge, so that the axle and
// not the edge is what gets measured.
double TruckGraphic::tandemOrigin() const {
    const double kingpinX = trailer_->x() + trailerProperties_.noseToKingpin();
    return kingpinX + TANDEM_SETBACK_FEET * trailerProperties_.unitScale -
           ScalingConstants::TRAILER_WHEEL_GRAPHIC_AXLE_POSITION * trailerWheels_->width();
}

void TruckGraphic::updateLayout(int stageWidth, int stageHeight) {
    scaleToStage(stageWidth);

    // Each y below builds on one set just before it, from the cab down to the underside, so the
    // order matters.
    cab_->setY(stageHeight * CAB_LEVEL - cab_->height() / 2);
    fifthWheel_->setY(cab_->y() + FIFTH_WHEEL_TOP * cab_->height());
    trailer_->setY(fifthWheel_->y() - trailer_->height() + OVERLAP);
    trailerWheels_->setY(trailer_->bounds().bottom() - OVERLAP);
    trailerUnderside_->setY(trailerWheels_->y());
    alignSlider();
}

void TruckGraphic::scaleToStage(int stageWidth) {
    const Framing framing = Device::isUltraWidescreenAspectRatio() ? ULTRA_WIDE_FRAMING : USUAL_FRAMING;
    const double naturalLength =
        std::trunc(CAB_AHEAD_OF_TRAILER * cab_->naturalSize().width + trailer_->naturalSize().width);
    const double drawnLength = std::trunc(stageWidth * framing.length);

    vehicleScale_ = drawnLength / naturalLength;
    for (const auto& picture : {trailerUnderside_, trailerWheels_, fifthWheel_, cab_, trailer_})
        picture->setScale(vehicleScale_);
    // On a stage 1024 wide with the usual framing, the rig takes 901 and the cab starts at 123 /
    // 2.45, about 50.
    cab_->setX((stageWidth - drawnLength) * framing.lead);

    // Needs the cab already scaled: drawn 279 wide, it gives 10 units to the foot.
    trailerProperties_.unitScale = cab_->width() / CAB_FEET;
    platform::trace("UNIT SCALE: " + platform::numberText(trailerProperties_.unitScale));
}

void TruckGraphic::alignSlider() {
    slider_->setWidth(SLIDER_SCALE * (trailer_->width() - 2 * SLIDER_INSET));
    slider_->setPosition(trailer_->position() + scene::Point{SLIDER_INSET, SLIDER_INSET});
}

void TruckGraphic::onSliderChange(scene::Event& event) {
    refreshThumbLabel();
    // Exact comparison is meant: only a value resting on a limit vibrates, not one close to it.
    const bool atEnd = slider_->value() == slider_->minimum() || slider_->value() == slider_->maximum();
    if (platform::Host& host = platform::Host::instance(); atEnd && host.canVibrate())
        host.vibrate(VIBRATION_MS);
    dispatchEvent(scene::Event::CHANGE, event);
}

void TruckGraphic::refreshThumbLabel() {
    slider_->setThumbLabel(thumbLabelFor(cargoPosition()));
}

} // namespace haulcraft::scaling
