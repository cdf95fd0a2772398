#pragma once

#include "scene/DisplayObject.hpp"

namespace haulcraft::parking {

class ParkingSessionLayout;

/// Zooms and pans the driving scene, a little in each frame, to keep the truck between the stage's side margins. It
/// never moves the scene vertically or to the left, and never zooms in beyond the lot's fitted scale.
class SessionCamera {
public:
    SessionCamera(scene::DisplayObject& scene, ParkingSessionLayout& layout) : scene_(scene), layout_(layout) {}

    /// `truck` is the box around tractor and trailer, in scene units.
    void follow(const scene::Rect& truck, double stageWidth);

private:
    /// The scale that changes the scene's width on the stage by that much.
    double scaleToGrowBy(double stageUnits) const;
    void zoomIn(double stageUnits);
    void stretchWalls(double left, double stageWidth);
    double toStage(double sceneX) const { return scene_.x() + sceneX * scene_.scaleX(); }

    scene::DisplayObject& scene_;
    ParkingSessionLayout& layout_;
};

} // namespace haulcraft::parking
