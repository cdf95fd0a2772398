/*
 * Adds one pose to the recording after each step of motion, until the vehicle has stood still for
 * longer than the limit. A pause made that way is marked in idlePaused_, so the next used control
 * starts the recording again; one stopped through stopRecording() clears the mark and stays
 * stopped.
 */
#include "haulcraft/modules/parking/recording/RecordableVehicle.hpp"

namespace haulcraft::parking {

void RecordableVehicle::resetRecording() {
    recording_ = scene::makeOwned<VehicleRecording>(recordedProperties_);
    idlePaused_ = false;
}

void RecordableVehicle::stopRecording() {
    if (recording_)
        recording_->stopRecording();
    idlePaused_ = false;
}

void RecordableVehicle::setTurnPercentage(double share) {
    if (share != 0 || steerAngle() != 0)
        AbstractVehicle::setTurnPercentage(share);
}

void RecordableVehicle::decelerate() {
    if (currentSpeed() != 0)
        AbstractVehicle::decelerate();
}

void RecordableVehicle::advanceTime(double seconds) {
    AbstractVehicle::advanceTime(seconds);
    standingSeconds_ = currentSpeed() == 0 ? standingSeconds_ + seconds : 0;
    if (!recording_ || !recording_->isRecording())
        return;
    if (standingSeconds_ > maxStandbySeconds_) {
        recording_->stopRecording();
        idlePaused_ = true;
    } else {
        recording_->addFrame(position(), rotation(), steerAngle());
    }
}

void RecordableVehicle::onControlUsed() {
    if (!std::exchange(idlePaused_, false))
        return;
    recording_->startRecording();
    // Otherwise the standing time would still be above the limit, and the next step at speed 0
    // would pause again.
    standingSeconds_ = 0;
}

void RecordableVehicle::onDispose() {
    stopRecording();
    recording_.reset();
    AbstractVehicle::onDispose();
}

} // namespace haulcraft::parking
