#pragma once

#include "haulcraft/modules/parking/TopViewImage.hpp"
#include "haulcraft/modules/parking/interfaces/ICollider.hpp"

namespace toolkit {
class Check;
}

namespace haulcraft::parking {

/// A parked trailer between the two lines of its space, with the check box that takes it out of the lot. It turns
/// about its body's top left corner.
class ObstacleTrailer final : public scene::Sprite, public ICollider {
public:
    ObstacleTrailer(const scene::Sprite& world, double width, double height, double spaceWidth);

    /// These size the body.
    void setWidth(double width) override;
    void setHeight(double height) override;

    double spaceWidth() const { return spaceWidth_; }
    void setSpaceWidth(double width);
    /// Turns the trailer and keeps its check box upright.
    void setAngle(double radians);

    /// Whether the trailer is there. Its lines stay when it is not.
    bool isEnabled() const;
    void setEnabled(bool enabled);
    void setShowCheckbox(bool show);
    void setShowLines(bool show);

    /// Of the body's box in the scene, in whole units.
    int trailerBottomY() const;
    int trailerCenterY() const;

    quillon::AdvancedCollisionBounds& collisionBounds() const override { return *outline_; }
    toolkit::Check& cbToggle() const { return *cbToggle_; }

private:
    void layOut();
    void layOutLines();
    void placeCheckbox();
    void onToggled();

    scene::Size bodySize_;
    double spaceWidth_;
    std::shared_ptr<TopViewImage> body_;
    std::shared_ptr<TopViewImage> leftLine_;
    std::shared_ptr<TopViewImage> rightLine_;
    std::shared_ptr<toolkit::Check> cbToggle_;
    std::shared_ptr<quillon::AdvancedCollisionBounds> outline_;
};

} // namespace haulcraft::parking
