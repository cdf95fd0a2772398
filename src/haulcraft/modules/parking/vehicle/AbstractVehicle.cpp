/*
 * Turns steering and speed commands into motion. The commands change only the tyres' angle, the
 * speed or the cruise target; the position follows in advanceTime, which the animation clock calls
 * once enableEvents has registered the vehicle. Each tick limits the speed, lets cruise control
 * adjust it, then rolls both axles and takes the new pose from them. A subclass must set the axle
 * positions and offset_ before the first move.
 */
#include "haulcraft/modules/parking/vehicle/AbstractVehicle.hpp"

#include "haulcraft/modules/parking/vehicle/Kinematics.hpp"
#include "platform/Errors.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::parking {
namespace {

double withinLimit(double value, double limit) {
    return std::max(-limit, std::min(value, limit));
}

} // namespace

AbstractVehicle::AbstractVehicle(std::shared_ptr<VehicleProperties> properties) : properties_(std::move(properties)) {
    for (auto& tire : steerTires_)
        tire = scene::make<TopViewImage>("TireTop");
    for (auto& tire : rearTires_)
        tire = scene::make<TopViewImage>("DualTireTop");
}

void AbstractVehicle::turn(double scale) {
    setSteerAngle(
        withinLimit(steerAngle() + properties_->steeringIncrement() * scale, properties_->maxSteeringAngle()));
    onControlUsed();
}

void AbstractVehicle::turnTowards(double radians) {
    const double target = withinLimit(radians, properties_->maxSteeringAngle());
    const double step = properties_->steeringIncrement();
    // Moves by one step at most and stops on the target: at 0.3, with a step of 0.1 and a target
    // of 0, this gives max(0.2, min(0, 0.4)) = 0.2.
    setSteerAngle(std::max(steerAngle() - step, std::min(target, steerAngle() + step)));
    onControlUsed();
}

void AbstractVehicle::setTurnPercentage(double share) {
    setSteerAngle(properties_->maxSteeringAngle() * withinLimit(share, 1));
    onControlUsed();
}

void AbstractVehicle::centerWheels() {
    setSteerAngle(0);
    onControlUsed();
}

void AbstractVehicle::setCurrentSpeed(double speed) {
    if (speed != withinLimit(speed, properties_->maxSpeed()))
        throw platform::ArgumentError("AbstractVehicle error: Speed is outside of valid range!");
    speed_ = speed;
    onControlUsed();
}

void AbstractVehicle::setSpeedPercentage(double share) {
    targetSpeed_ = properties_->maxSpeed() * withinLimit(share, 1);
    cruiseControl_ = true;
    onControlUsed();
}

void AbstractVehicle::accelerate(double scale) {
    setManualSpeed(std::min(properties_->maxSpeed(), speed_ + properties_->acceleration() * scale));
}

void AbstractVehicle::reverse(double scale) {
    // Forward motion is damped first, so reversing also brakes: a speed of 1 with a decay of 0.97
    // and an acceleration of 0.1 becomes 0.97, then 0.87.
    if (speed_ > 0)
        decelerate();
    setManualSpeed(std::max(-properties_->maxSpeed(), speed_ - properties_->acceleration() * scale));
}

void AbstractVehicle::decelerate() {
    // Repeated multiplication alone would only creep towards zero, so a speed below a quarter of
    // one acceleration step becomes 0.
    const double standstill = properties_->acceleration() / 4;
    const double slower = speed_ * speedDecay_;
    setManualSpeed(std::abs(slower) < standstill ? 0 : slower);
}

void AbstractVehicle::stop() {
    setManualSpeed(0);
}

void AbstractVehicle::enableEvents() {
    scene::animationClock().add(*this);
}

void AbstractVehicle::disableEvents() {
    scene::animationClock().remove(*this);
}

void AbstractVehicle::advanceTime(double /*seconds*/) {
    speed_ = withinLimit(speed_, properties_->maxSpeed());
    if (cruiseControl_)
        cruise();
    if (speed_ != 0)
        move();
}

// The tyres' rotation is the only store of the steer angle, and steerAngle() reads just the left
// one, so both must turn together.
void AbstractVehicle::setSteerAngle(double radians) {
    for (const auto& tire : steerTires_)
        tire->setRotation(radians);
}

void AbstractVehicle::setManualSpeed(double speed) {
    speed_ = speed;
    cruiseControl_ = false;
    onControlUsed();
}

void AbstractVehicle::cruise() {
    const double step = properties_->acceleration();
    speed_ = speed_ < targetSpeed_ ? std::min(targetSpeed_, speed_ + step) : std::max(targetSpeed_, speed_ - step);
}

void AbstractVehicle::move() {
    const scene::Matrix toScene = matrix();
    // With offset_ added, both points are measured from the vehicle's position, so axles at -9 and
    // 9 have their midpoint exactly there.
    const scene::Point front = toScene.map(scene::Point{0, frontAxleY_ + offset_});
    const scene::Point rear = toScene.map(scene::Point{0, rearAxleY_ + offset_});
    const Pose pose = rollAxles(front, rear, rotation(), steerAngle(), speed_);
    setPosition(pose.position);
    setRotation(pose.rotation);
    reduceTurn();
}

} // namespace haulcraft::parking
