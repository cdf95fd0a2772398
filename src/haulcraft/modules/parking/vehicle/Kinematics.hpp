#pragma once

#include "scene/Geometry.hpp"

#include <numbers>

namespace haulcraft::parking {

inline constexpr double QUARTER_TURN = std::numbers::pi / 2;

/// Where a vehicle stands. Rotation 0 points its nose up, and positive turns clockwise.
struct Pose {
    scene::Point position;
    double rotation = 0;
};

/// The pose of a body that lies midway between two points, with its nose towards the first.
Pose poseBetween(scene::Point front, scene::Point rear);

/// One step of the two-axle model: the rear point rolls along the body, the front point along the steer tyres.
Pose rollAxles(scene::Point front, scene::Point rear, double rotation, double steerAngle, double distance);

/// The steer angle at full lock, from two lengths in one unit.
double steeringLimit(double minimumTurningDiameter, double wheelBase);

} // namespace haulcraft::parking
