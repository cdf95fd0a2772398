/*
 * Draws the trailer and keeps it hung on the tractor. `applyProperties` turns the sizes into a
 * layout around the origin, with the nose towards negative y, and stores `tandemY_`, from which
 * the other methods find king pin and tandem. After that the trailer moves in two ways:
 * `alignToTractor` shifts it without a turn, and `follow` shifts and turns it once the tractor's
 * position differs from the one last recorded.
 */
#include "haulcraft/modules/parking/vehicle/Trailer.hpp"

#include "haulcraft/modules/parking/physics/WorldCollisionBounds.hpp"
#include "haulcraft/modules/parking/vehicle/Kinematics.hpp"

namespace haulcraft::parking {
namespace {

constexpr scene::Size KING_PIN_SIZE{8, 8};

} // namespace

Trailer::Trailer(const scene::Sprite& world, const TrailerProperties& trailerProperties, const Tractor& tractor)
    : tractor_(tractor), outline_(addNew<WorldCollisionBounds>(world)) {
    for (auto& tire : tires_)
        tire = addNew<TopViewImage>("DualTireTop");
    body_ = addNew<Bodywork>("TrailerTop", "TrailerLines");
    kingPin_ = addNew<TopViewImage>("Paint");
    kingPin_->setColor(scene::BLACK);
    applyProperties(trailerProperties);
    reset();
}

void Trailer::applyProperties(const TrailerProperties& properties) {
    properties_ = properties;
    const TrailerDimensions size = properties_.inUnits();
    // With a KCRA of 40 and axles 4 apart, the tandem's centre lies 38 behind the king pin, so
    // `tandemY_` is 19: king pin at -19, axles at 17 and 21.
    tandemY_ = (size.currentKCRA - size.trailerAxleSeparation / 2) / 2;
    const scene::Rect box{-size.trailerWidth / 2, -tandemY_ - size.noseToKingpin, size.trailerWidth,
                          size.trailerLength};

    body_->place(box.center(), box.size());
    body_->setColor(properties_.color);
    kingPin_->place({0, -tandemY_}, KING_PIN_SIZE);
    layOutTires(size);
    outline_->setRectangle(box);
    alignToTractor();
}

void Trailer::alignToTractor() {
    if (!parent())
        return;
    // Measured from the origin, so that the result does not depend, by a rounding, on where the trailer stood.
    setPosition(0, 0);
    // At position 0 the matrix gives only the turned offset of the king pin. An unturned trailer
    // with its pin at (0, -19) and the hitch at (100, 50) goes to (100, 69).
    setPosition(tractor_.hitch() - matrix().map(kingPin_->position()));
}

void Trailer::follow() {
    if (tractor_.position() == lastTractorPosition_)
        return;
    reset();
    // The matrix still holds the old pose here, so the new one runs from the moved hitch to where
    // the tandem stood. Both points must be taken before position or rotation changes.
    const Pose pose = poseBetween(tractor_.hitch(), matrix().map(scene::Point{0, tandemY_}));
    setPosition(pose.position);
    setRotation(pose.rotation);
}

void Trailer::enableEvents() {
    addEventListener(scene::EnterFrameEvent::ENTER_FRAME, this, &Trailer::follow);
}

void Trailer::layOutTires(const TrailerDimensions& size) {
    const TractorDimensions tractor = tractor_.properties().inUnits();
    // Puts the outer edge of the tyres flush with the trailer's side: for a width of 8 and tyres
    // of 2, x is 3 and they reach from 2 to 4.
    const double x = (size.trailerWidth - tractor.dualTireWidth) / 2;
    const double rearY = -tandemY_ + size.currentKCRA;
    const double frontY = rearY - size.trailerAxleSeparation;
    const std::array<scene::Point, 4> centers{{{-x, rearY}, {-x, frontY}, {x, rearY}, {x, frontY}}};
    for (std::size_t i = 0; i < tires_.size(); ++i)
        tires_[i]->place(centers[i], {tractor.dualTireWidth, tractor.tireDiameter});
}

} // namespace haulcraft::parking
