#include "haulcraft/modules/parking/recording/VehicleRecording.hpp"

#include "scene/Engine.hpp"

namespace haulcraft::parking {

void VehicleRecording::startRecording() {
    scene::animationClock().add(*this);
    recording_ = true;
}

void VehicleRecording::stopRecording() {
    scene::animationClock().remove(*this);
    recording_ = false;
}

void VehicleRecording::addFrame(scene::Point position, double rotation, double tireRotation) {
    if (!recording_)
        return;
    positions_.push_back(position);
    rotations_.push_back(rotation);
    tireRotations_.push_back(tireRotation);
}

} // namespace haulcraft::parking
