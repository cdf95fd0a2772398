#include "haulcraft/modules/parking/SessionCamera.hpp"

#include "haulcraft/modules/parking/ParkingSessionLayout.hpp"

namespace haulcraft::parking {
namespace {

/// Stage units.
constexpr double MARGIN = ParkingSessionLayout::feetToUnits(2);

// How much of the truck's distance from a margin one frame makes up.
constexpr double ZOOM_AT_RIGHT = 0.5;
constexpr double PAN_AT_LEFT = 0.5;
constexpr double ZOOM_OUT_AT_LEFT = 0.75;
constexpr double ZOOM_IN_AT_LEFT = 1.5;

/// A truck this close to a margin, in stage units, is at it. Each step only makes up a share of the distance, so the
/// camera would otherwise go on for ever after a truck that stands still, redrawing the screen for changes that no
/// pixel shows.
constexpr double AT_THE_MARGIN = 0.01;

} // namespace

void SessionCamera::follow(const scene::Rect& truck, double stageWidth) {
    const double overRight = toStage(truck.right()) - (stageWidth - MARGIN);
    const double overLeft = MARGIN - toStage(truck.x);

    if (overRight > AT_THE_MARGIN) {
        scene_.setScale(scaleToGrowBy(-overRight * ZOOM_AT_RIGHT));
        stretchWalls(layout_.topWall().x(), stageWidth);
    } else if (overLeft > AT_THE_MARGIN) {
        scene_.setX(scene_.x() + overLeft * PAN_AT_LEFT);
        scene_.setScale(scaleToGrowBy(-overLeft * ZOOM_OUT_AT_LEFT));
        stretchWalls(-scene_.x() / scene_.scaleX(), stageWidth);
    } else if (overRight < -AT_THE_MARGIN && overLeft < -AT_THE_MARGIN &&
               scene_.scaleX() < layout_.lastCalculatedScale()) {
        if (overRight > overLeft) {
            zoomIn(-overRight * ZOOM_AT_RIGHT);
        } else {
            zoomIn(-overLeft * ZOOM_IN_AT_LEFT);
            scene_.setX(std::max(0.0, scene_.x() - (toStage(truck.x) - MARGIN)));
        }
    }
}

double SessionCamera::scaleToGrowBy(double stageUnits) const {
    const double width = scene_.width();
    return scene_.scaleX() * (width + stageUnits) / width;
}

void SessionCamera::zoomIn(double stageUnits) {
    scene_.setScale(std::min(scaleToGrowBy(stageUnits), layout_.lastCalculatedScale()));
}

void SessionCamera::stretchWalls(double left, double stageWidth) {
    for (ObstacleWall* wall : {&layout_.topWall(), &layout_.bottomWall()}) {
        wall->setX(left);
        wall->setWidth(stageWidth / scene_.scaleX() - left);
    }
    // Polygons are in scene units, so nothing else that the camera does changes one.
    layout_.updateWallColliders();
    layout_.refitTickMarks();
}

} // namespace haulcraft::parking
