#pragma once

#include "haulcraft/modules/parking/recording/SerializableRecording.hpp"
#include "scene/AnimationClock.hpp"
#include "scene/Geometry.hpp"

#include <string>

namespace haulcraft::parking {

/// The tractor's pose and steer angle in every recorded frame of one drive.
class VehicleRecording final : public scene::EventDispatcher, public scene::IAnimatable {
public:
    explicit VehicleRecording(std::shared_ptr<VehicleProperties> properties) : properties_(std::move(properties)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const VehicleProperties& vehicleProperties() const { return *properties_; }

    bool isRecording() const { return recording_; }
    void startRecording();
    void stopRecording();
    /// Ignored unless the recording is running.
    void addFrame(scene::Point position, double rotation, double tireRotation);

    int length() const { return static_cast<int>(positions_.size()); }
    scene::Point getPosition(int index) const { return positions_.at(index); }
    double getRotation(int index) const { return rotations_.at(index); }
    double getTireRotation(int index) const { return tireRotations_.at(index); }

    /// A record of the frames and the limits in force; the rest of it is the saver's to fill.
    SerializableRecording serialize() const;
    /// A recording of the record's frames, on its own copy of the record's limits.
    static scene::Owned<VehicleRecording> parseRecording(const SerializableRecording& record);

    /// The frames of the animation clock that have passed while the recording ran.
    int elapsedFrames() const { return elapsedFrames_; }
    void advanceTime(double /*seconds*/) override { ++elapsedFrames_; }

private:
    std::string name_;
    std::shared_ptr<VehicleProperties> properties_;
    std::vector<scene::Point> positions_;
    std::vector<double> rotations_;
    std::vector<double> tireRotations_;
    int elapsedFrames_ = 0;
    bool recording_ = false;
};

} // namespace haulcraft::parking
