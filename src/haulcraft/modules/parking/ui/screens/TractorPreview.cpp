/*
 * Draws a tractor whose motion limits are all zero, with a measuring line and ticks beside it. New
 * properties scale the tractor, shift it until its front axle lies at the origin, and then place
 * the line and ticks by its dimensions.
 */
#include "haulcraft/modules/parking/ui/screens/TractorPreview.hpp"

namespace haulcraft::parking {
namespace {

constexpr MotionLimits STANDING{.steeringIncrement = 0, .acceleration = 0, .maxSpeed = 0};
constexpr double LINE_THICKNESS = 2;
constexpr double TICK_LENGTH = 15;
/// From the tractor's centre line, in tractor widths.
constexpr double LINE_DISTANCE = 0.7;

} // namespace

TractorPreview::TractorPreview(const TractorProperties& properties)
    : previewTractor_(addNew<Tractor>(*this, scene::make<VehicleProperties>(STANDING), properties)),
      line_(addNew<scene::Quad>(LINE_THICKNESS, 1, scene::BLACK)) {
    for (auto& tick : ticks_) {
        tick = addNew<scene::Quad>(TICK_LENGTH, LINE_THICKNESS, scene::BLACK);
        tick->alignPivot();
    }
    setTouchable(false);
    applyProperties(properties);
}

void TractorPreview::applyProperties(TractorProperties properties) {
    properties.unitScale = PREVIEW_UNIT_SCALE;
    previewTractor_->applyProperties(properties);
    // Moves the tractor by the reverse of the axle's offset: an axle at (0, -40) moves it by 40 in
    // y, which brings the axle to (0, 0).
    previewTractor_->setPosition(previewTractor_->position() - previewTractor_->frontAxleCenterGlobal());
    updateMeasurementLines();
}

void TractorPreview::updateMeasurementLines() {
    const TractorDimensions size = previewTractor_->properties().inUnits();
    const double x = LINE_DISTANCE * size.cabWidth;
    const std::array heights{-size.noseToSteer, 0.0, size.wheelBase};
    for (std::size_t i = 0; i < ticks_.size(); ++i)
        ticks_[i]->setPosition(x, heights[i]);
    // The line is placed by its left edge, unlike the ticks with their centred pivots, so half its
    // thickness comes off.
    line_->setPosition(x - LINE_THICKNESS / 2, heights.front());
    line_->setHeight(heights.back() - heights.front());
}

} // namespace haulcraft::parking
