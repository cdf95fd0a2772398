#pragma once

#include "haulcraft/modules/parking/recording/VehicleRecording.hpp"
#include "haulcraft/modules/parking/vehicle/AbstractVehicle.hpp"

namespace haulcraft::parking {

/// A vehicle that records its own path. The recording pauses while it stands still, until a control is used.
class RecordableVehicle : public AbstractVehicle {
public:
    /// Null before the first `resetRecording()`. A stopped recording stays until the next one replaces it.
    VehicleRecording* recording() const { return recording_.get(); }
    void resetRecording();
    /// Needs a recording.
    void startRecording() { recording_->startRecording(); }
    void stopRecording();

    // A control that reports its rest position in every frame must not keep the recording going.
    void setTurnPercentage(double share) override;
    void decelerate() override;

    void advanceTime(double seconds) override;

protected:
    explicit RecordableVehicle(const std::shared_ptr<VehicleProperties>& properties, double maxStandbySeconds = 2)
        : AbstractVehicle(properties), recordedProperties_(properties), maxStandbySeconds_(maxStandbySeconds) {}

    void onControlUsed() override;
    void onDispose() override;

private:
    std::shared_ptr<VehicleProperties> recordedProperties_;
    scene::Owned<VehicleRecording> recording_;
    double maxStandbySeconds_;
    double standingSeconds_ = 0;
    bool idlePaused_ = false;
};

} // namespace haulcraft::parking
