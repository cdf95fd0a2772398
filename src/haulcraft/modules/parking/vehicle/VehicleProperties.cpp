/*
 * Stores and restores motion limits through one table of named fields, and tells listeners when
 * the speed limit is set.
 */
#include "haulcraft/modules/parking/vehicle/VehicleProperties.hpp"

#include "haulcraft/modules/parking/events/VehicleEvent.hpp"
#include "haulcraft/modules/parking/vehicle/NumberFields.hpp"

namespace haulcraft::parking {
namespace {

constexpr NumberField<MotionLimits> LIMITS[] = {
    {"maxSteeringAngle", &MotionLimits::maxSteeringAngle},
    {"steeringIncrement", &MotionLimits::steeringIncrement},
    {"acceleration", &MotionLimits::acceleration},
    {"maxSpeed", &MotionLimits::maxSpeed},
};

} // namespace

amf::Value MotionLimits::toStored() const {
    return amf::Value::object(ALIAS, writeFields(*this, LIMITS));
}

std::optional<MotionLimits> MotionLimits::fromStored(const amf::Value& stored) {
    if (stored.alias() != ALIAS)
        return {};
    // Starts from the default limits, and `readFields` then fills in the stored ones.
    MotionLimits limits;
    readFields(limits, LIMITS, stored);
    return limits;
}

void VehicleProperties::setLimits(const MotionLimits& limits) {
    // All limits are replaced before `setMaxSpeed` sends the event, so a listener that reads the
    // steering or acceleration gets the new values too.
    limits_ = limits;
    setMaxSpeed(limits.maxSpeed);
}

void VehicleProperties::setMaxSpeed(double speed) {
    limits_.maxSpeed = speed;
    dispatchEvent(VehicleEvent::MAX_SPEED_CHANGED);
}

} // namespace haulcraft::parking
