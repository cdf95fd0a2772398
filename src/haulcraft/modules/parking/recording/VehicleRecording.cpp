/*
 * Collects a drive's pose frame by frame in parallel lists and converts them to and from the
 * stored record. Frames come in through addFrame between startRecording and stopRecording; the
 * animation clock adds no frames and only counts the time that passes.
 */
#include "haulcraft/modules/parking/recording/VehicleRecording.hpp"

#include "scene/Engine.hpp"

namespace haulcraft::parking {

// Clears nothing, so a second start appends to the frames and the elapsed count of the first.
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
    // The three lists grow together, which lets one index pick the same frame in each.
    positions_.push_back(position);
    rotations_.push_back(rotation);
    tireRotations_.push_back(tireRotation);
}

SerializableRecording VehicleRecording::serialize() const {
    SerializableRecording record;
    record.init(positions_, rotations_, tireRotations_, properties_->limits());
    return record;
}

scene::Owned<VehicleRecording> VehicleRecording::parseRecording(const SerializableRecording& record) {
    auto recording = scene::makeOwned<VehicleRecording>(scene::make<VehicleProperties>(record.vehicleProperties));
    recording->name_ = record.name;
    recording->positions_ = record.coordinates;
    recording->rotations_ = record.rotations;
    recording->tireRotations_ = record.tireRotations;
    return recording;
}

} // namespace haulcraft::parking
