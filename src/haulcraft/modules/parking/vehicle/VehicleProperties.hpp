#pragma once

#include "scene/EventDispatcher.hpp"

#include <numbers>
#include <optional>

namespace amf {
class Value;
}

namespace haulcraft::parking {

/// How fast a vehicle may move and steer, in scene units, radians and frames.
struct MotionLimits {
    static constexpr const char* ALIAS = "VehicleProperties";

    double steeringIncrement = 1;
    double acceleration = 1;
    double maxSpeed = 1;
    double maxSteeringAngle = 0.4 * std::numbers::pi;

    amf::Value toStored() const;
    /// Nothing for a value of another class. The numbers are not checked.
    static std::optional<MotionLimits> fromStored(const amf::Value& stored);

    bool operator==(const MotionLimits&) const = default;
};

/// The motion limits in force, shared by the driving session, the tractor and its recording.
class VehicleProperties final : public scene::EventDispatcher {
public:
    explicit VehicleProperties(const MotionLimits& limits = {}) : limits_(limits) {}

    const MotionLimits& limits() const { return limits_; }
    void setLimits(const MotionLimits& limits);

    double steeringIncrement() const { return limits_.steeringIncrement; }
    double acceleration() const { return limits_.acceleration; }

    double maxSpeed() const { return limits_.maxSpeed; }
    /// Sends `VehicleEvent::MAX_SPEED_CHANGED`, also for the same speed.
    void setMaxSpeed(double speed);

    double maxSteeringAngle() const { return limits_.maxSteeringAngle; }
    void setMaxSteeringAngle(double radians) { limits_.maxSteeringAngle = radians; }

    std::shared_ptr<VehicleProperties> clone() const { return scene::make<VehicleProperties>(limits_); }

private:
    MotionLimits limits_;
};

} // namespace haulcraft::parking
