#pragma once

#include "haulcraft/modules/parking/vehicle/Tractor.hpp"
#include "haulcraft/modules/parking/vehicle/TrailerProperties.hpp"

namespace haulcraft::parking {

/// The semi-trailer, hung on a tractor's hitch by its king pin. Its position lies midway between king pin and tandem.
class Trailer final : public quillon::EventSprite, public ICollider {
public:
    /// Both vehicles go into `world`, and the tractor stays as long as the trailer.
    Trailer(const scene::Sprite& world, const TrailerProperties& trailerProperties, const Tractor& tractor);

    const TrailerProperties& properties() const { return properties_; }
    /// Takes the new sizes and colour, and hangs the trailer on the hitch.
    void applyProperties(const TrailerProperties& properties);

    quillon::AdvancedCollisionBounds& collisionBounds() const override { return *outline_; }

    /// Takes the tractor's position as followed already.
    void reset() { lastTractorPosition_ = tractor_.position(); }
    /// Moves the king pin onto the hitch without turning the trailer.
    void alignToTractor();
    /// Draws the trailer after the hitch, once for each move of the tractor.
    void follow();

    /// From now on the trailer follows in every frame, after all that the animation clock has moved.
    void enableEvents() override;

private:
    void layOutTires(const TrailerDimensions& size);

    TrailerProperties properties_;
    const Tractor& tractor_;
    scene::Point lastTractorPosition_;
    /// The king pin lies as far on the other side of the origin.
    double tandemY_ = 0;
    std::shared_ptr<quillon::AdvancedCollisionBounds> outline_;
    std::array<std::shared_ptr<TopViewImage>, 4> tires_;
    std::shared_ptr<Bodywork> body_;
    std::shared_ptr<TopViewImage> kingPin_;
};

} // namespace haulcraft::parking
