#pragma once

#include "haulcraft/modules/parking/TopViewImage.hpp"
#include "haulcraft/modules/parking/vehicle/VehicleProperties.hpp"
#include "quillon/display/EventSprite.hpp"
#include "scene/AnimationClock.hpp"

#include <array>

namespace haulcraft::parking {

/// A vehicle with a steered front axle and a fixed rear one, moved once per frame while its events are on.
///
/// In its own space x points to the driver's right and y from the nose to the tail. Speeds are in scene units per
/// frame, positive forwards; the steer angle is positive to the right.
class AbstractVehicle : public quillon::EventSprite, public scene::IAnimatable {
public:
    VehicleProperties& vehicleProperties() const { return *properties_; }

    double steerAngle() const { return steerTires_[0]->rotation(); }
    void turnOneTickLeft() { turn(-1); }
    void turnOneTickRight() { turn(1); }
    /// Steers by that many steering increments.
    void turn(double scale);
    /// Steers towards that angle, by one steering increment at most.
    void turnTowards(double radians);
    /// From -1, full left lock, to 1.
    virtual void setTurnPercentage(double share);
    void centerWheels();

    double currentSpeed() const { return speed_; }
    /// Throws `ArgumentError` beyond the top speed.
    void setCurrentSpeed(double speed);
    /// Cruises towards that share of the top speed, from -1 to 1, until another speed control is used.
    void setSpeedPercentage(double share);
    virtual void accelerate(double scale = 1);
    virtual void reverse(double scale = 1);
    virtual void decelerate();
    void stop();

    void enableEvents() override;
    void disableEvents() override;
    void advanceTime(double seconds) override;

protected:
    /// The subclass places the tyres and adds them in its drawing order.
    explicit AbstractVehicle(std::shared_ptr<VehicleProperties> properties);

    /// Runs after each steering or speed operation.
    virtual void onControlUsed() {}
    /// Runs after each move: the wheels centre themselves.
    virtual void reduceTurn() { turnTowards(0); }

    void setSteerAngle(double radians);

    /// The left one first.
    std::array<std::shared_ptr<TopViewImage>, 2> steerTires_;
    /// The left side first, and on each side the front one.
    std::array<std::shared_ptr<TopViewImage>, 4> rearTires_;
    double frontAxleY_ = 0;
    double rearAxleY_ = 0;
    /// The y of the point that lies at the vehicle's position.
    double offset_ = 0;
    double speed_ = 0;
    /// The factor of one deceleration step.
    double speedDecay_ = 0.97;

private:
    void setManualSpeed(double speed);
    void cruise();
    void move();

    std::shared_ptr<VehicleProperties> properties_;
    double targetSpeed_ = 0;
    bool cruiseControl_ = false;
};

} // namespace haulcraft::parking
