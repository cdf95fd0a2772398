/*
 * Works out a vehicle's pose from its two axle points, and its steering lock from its turning
 * circle.
 */
#include "haulcraft/modules/parking/vehicle/Kinematics.hpp"

namespace haulcraft::parking {
namespace {

scene::Point direction(double radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

Pose poseBetween(scene::Point front, scene::Point rear) {
    return {(front + rear) * 0.5, std::atan2(front.y - rear.y, front.x - rear.x) + QUARTER_TURN};
}

Pose rollAxles(scene::Point front, scene::Point rear, double rotation, double steerAngle, double distance) {
    // Rotation 0 is nose up, while direction() measures from the x axis.
    const double heading = rotation - QUARTER_TURN;
    return poseBetween(front + direction(heading + steerAngle) * distance, rear + direction(heading) * distance);
}

double steeringLimit(double minimumTurningDiameter, double wheelBase) {
    constexpr double TURNING_CIRCLE_ALLOWANCE = 1.04;
    const double radius = minimumTurningDiameter * TURNING_CIRCLE_ALLOWANCE / 2;
    // Equals atan(wheelBase / radius): a diameter of 100 and a wheel base of 20 give a radius of
    // 52 and about 0.37 radians.
    return std::asin(wheelBase / std::sqrt(radius * radius + wheelBase * wheelBase));
}

} // namespace haulcraft::parking
