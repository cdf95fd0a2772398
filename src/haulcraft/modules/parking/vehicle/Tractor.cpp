/*
 * Builds the tractor's picture and its two collision outlines from one set of dimensions. The
 * constructor creates the parts in drawing order, with the tyres under the cab, and
 * applyProperties then lays them out and can be run again for other sizes. The layout uses one y
 * axis whose zero lies midway between the steer axle and the middle of the drive axles, with the
 * nose at negative y.
 */
#include "haulcraft/modules/parking/vehicle/Tractor.hpp"

#include "haulcraft/modules/parking/physics/WorldCollisionBounds.hpp"

namespace haulcraft::parking {
namespace {

constexpr double SPEED_DECAY = 0.96;
constexpr scene::Size FAIRING_FEET{0.4, 1};
/// The sign of x on the left and on the right.
constexpr std::array SIDES{-1.0, 1.0};

} // namespace

Tractor::Tractor(const scene::Sprite& world, const std::shared_ptr<VehicleProperties>& baseProperties,
                 const TractorProperties& tractorProperties)
    : RecordableVehicle(baseProperties),
      cabOutline_(addNew<WorldCollisionBounds>(world)),
      rearOutline_(addNew<WorldCollisionBounds>(world)),
      rearDrive_(addNew<TopViewImage>("FrameTop")) {
    for (const auto& tire : steerTires_)
        addChild(tire);
    for (const auto& tire : rearTires_)
        addChild(tire);
    cab_ = addNew<Bodywork>("CabTop", "CabLines");
    for (auto& fairing : fairings_)
        fairing = addNew<Bodywork>("Paint", "FairingLines");
    speedDecay_ = SPEED_DECAY;
    applyProperties(tractorProperties);
}

void Tractor::applyProperties(const TractorProperties& properties) {
    properties_ = properties;
    const TractorDimensions size = properties_.inUnits();
    // The distance from that zero to the nose. With a wheel base of 18, 4 from nose to steer axle,
    // a cab of 12 and a rear drive of 16, the nose is at -13 and the tail at 15, so offset_ is 14
    // - 13 = 1, the middle of the length.
    const double tOffset = size.wheelBase / 2 + size.noseToSteer;
    frontAxleY_ = -size.wheelBase / 2;
    rearAxleY_ = size.wheelBase / 2;
    offset_ = (size.cabLength + size.rearDriveLength) / 2 - tOffset;
    setPivot({0, offset_});
    layOutCab(size, -tOffset);
    layOutAxles(size);
    centerWheels();
}

void Tractor::accelerate(double scale) {
    // Halved before the base class takes its own step, so a tractor rolling back at -1 enters that
    // step at -0.5.
    if (speed_ < 0)
        speed_ /= 2;
    RecordableVehicle::accelerate(scale);
}

void Tractor::reverse(double scale) {
    if (speed_ > 0)
        speed_ /= 2;
    RecordableVehicle::reverse(scale);
}

void Tractor::layOutCab(const TractorDimensions& size, double noseY) {
    const scene::Size fairing{FAIRING_FEET.width * properties_.unitScale, FAIRING_FEET.height * properties_.unitScale};
    const double side = size.cabWidth / 2;
    const double back = noseY + size.cabLength;

    rearDrive_->place({0, back + size.rearDriveLength / 2}, {size.rearDriveWidth, size.rearDriveLength});
    cab_->place({0, back - size.cabLength / 2}, {size.cabWidth, size.cabLength});
    cab_->setColor(properties_.cabColor);
    for (std::size_t i = 0; i < SIDES.size(); ++i) {
        fairings_[i]->place({SIDES[i] * (side - fairing.width / 2), back + fairing.height / 2}, fairing);
        fairings_[i]->setColor(properties_.cabColor);
    }

    const double inner = side - fairing.width;
    const double tip = back + fairing.height;
    // Runs clockwise from the front left corner; the step in to the cab's back keeps the gap
    // between the fairings outside the outline.
    const scene::Point outline[] = {{-side, noseY}, {side, noseY},  {side, tip},   {inner, tip},
                                    {inner, back},  {-inner, back}, {-inner, tip}, {-side, tip}};
    // Points are added one by one, so those of an earlier layout must go first.
    cabOutline_->clear();
    for (const auto [x, y] : outline)
        cabOutline_->addPointAt(x, y);
}

void Tractor::layOutAxles(const TractorDimensions& size) {
    const double side = size.cabWidth / 2;
    // rearAxleY_ is the middle of the drive axle pair: a separation of 4 puts one axle 2 ahead of
    // it and the other 2 behind.
    const double frontDriveY = rearAxleY_ - size.driveAxleSeparation / 2;
    const double rearDriveY = rearAxleY_ + size.driveAxleSeparation / 2;
    const scene::Size single{size.dualTireWidth / 2, size.tireDiameter};
    const scene::Size dual{size.dualTireWidth, size.tireDiameter};

    for (std::size_t i = 0; i < SIDES.size(); ++i) {
        const double dualX = SIDES[i] * (side - dual.width / 2);
        steerTires_[i]->place({SIDES[i] * (side - single.width / 2), frontAxleY_}, single);
        rearTires_[2 * i]->place({dualX, frontDriveY}, dual);
        rearTires_[2 * i + 1]->place({dualX, rearDriveY}, dual);
    }
    rearOutline_->setRectangle(
        scene::Rect::fromEdges(-side, frontDriveY - dual.height / 2, side, rearDriveY + dual.height / 2));
}

} // namespace haulcraft::parking
