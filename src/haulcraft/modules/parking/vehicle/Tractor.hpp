#pragma once

#include "haulcraft/modules/parking/interfaces/ICollider.hpp"
#include "haulcraft/modules/parking/recording/RecordableVehicle.hpp"
#include "haulcraft/modules/parking/vehicle/Bodywork.hpp"
#include "haulcraft/modules/parking/vehicle/TractorProperties.hpp"

namespace haulcraft::parking {

/// The tractor seen from above, drawn from its dimensions. Its position is the middle of its overall length.
class Tractor final : public RecordableVehicle, public ICollider {
public:
    /// `world` is the container in whose coordinates the outlines collide.
    Tractor(const scene::Sprite& world, const std::shared_ptr<VehicleProperties>& baseProperties,
            const TractorProperties& tractorProperties);

    const TractorProperties& properties() const { return properties_; }
    /// Takes the new sizes and colour, and centres the wheels.
    void applyProperties(const TractorProperties& properties);

    /// The fifth wheel, in the container's coordinates.
    scene::Point hitch() const { return matrix().map(scene::Point{0, rearAxleY_}); }
    /// The middle of the steer axle, in the container's coordinates.
    scene::Point frontAxleCenterGlobal() const { return matrix().map(scene::Point{0, frontAxleY_}); }

    /// The cab with its fairings.
    quillon::AdvancedCollisionBounds& collisionBounds() const override { return *cabOutline_; }
    /// The drive axles, across the cab's whole width.
    quillon::AdvancedCollisionBounds& rearBounds() const { return *rearOutline_; }

    /// For playback: not limited by the steering lock.
    void setTireRotation(double radians) { setSteerAngle(radians); }

    // Against the direction of travel these also brake.
    void accelerate(double scale = 1) override;
    void reverse(double scale = 1) override;

private:
    /// The wheels stay where the driver puts them.
    void reduceTurn() override {}

    void layOutCab(const TractorDimensions& size, double noseY);
    void layOutAxles(const TractorDimensions& size);

    TractorProperties properties_;
    std::shared_ptr<quillon::AdvancedCollisionBounds> cabOutline_;
    std::shared_ptr<quillon::AdvancedCollisionBounds> rearOutline_;
    std::shared_ptr<TopViewImage> rearDrive_;
    std::shared_ptr<Bodywork> cab_;
    std::array<std::shared_ptr<Bodywork>, 2> fairings_;
};

} // namespace haulcraft::parking
