#pragma once

#include "driver/Driver.hpp"
#include "haulcraft/modules/parking/ParkingSession.hpp"

namespace bench {

/// The parking simulator, open on the lot whose scene holds most obstacles on the stage.
class FullestLot {
public:
    FullestLot();

    driver::Driver& driver() { return driver_; }
    haulcraft::parking::ParkingSession& session() const { return driver_.get<haulcraft::parking::ParkingSession>(); }
    const std::string& lotName() const { return lotName_; }
    int obstacles() const { return obstacles_; }

    /// Steps the drive in the background until the camera is about to zoom, so that the next step zooms. Resets and
    /// drives off again when the truck has come to a stop.
    void comeToAZoom();
    /// Whether the last step zoomed.
    bool zoomed() const;

private:
    void chooseLot(std::size_t index);
    int obstaclesInView() const;
    void driveOff();

    driver::Driver driver_;
    std::string lotName_;
    int obstacles_ = 0;
    double scaleBefore_ = 0;
};

} // namespace bench
