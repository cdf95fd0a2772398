#pragma once

#include "haulcraft/modules/parking/LotSettingsData.hpp"
#include "haulcraft/modules/parking/vehicle/TractorProperties.hpp"
#include "haulcraft/modules/parking/vehicle/TrailerProperties.hpp"
#include "haulcraft/modules/parking/vehicle/VehicleProperties.hpp"
#include "platform/Numbers.hpp"
#include "scene/Geometry.hpp"

#include <vector>

namespace haulcraft::parking {

/// A saved drive: the tractor's path frame by frame, with everything needed to rebuild the lot it was driven in. It is
/// the one stored form of a drive, in a slot of the store, in a replay file and in a lesson. Lengths are scene units
/// and rotations radians.
struct SerializableRecording {
    static constexpr const char* ALIAS = "com.haulcraft.modules.parking.recording.SerializableRecording";
    static constexpr const char* OLDER_ALIAS = "com.wayfarer.recording.SerializableRecording";
    /// Points are written under this alias; any object with the numbers `x` and `y` reads as one.
    static constexpr const char* POINT_ALIAS = "quillon.geom.Point";
    static constexpr double CURRENT_SERIALIZATION_VERSION = 4;

    /// Empty for a drive that was never named.
    std::string name;
    /// The tractor's position, body rotation and steer angle (relative to the body) in each frame; one length.
    std::vector<scene::Point> coordinates;
    std::vector<double> rotations;
    std::vector<double> tireRotations;
    /// Never filled; kept because the stored form has them.
    std::vector<scene::Point> trailerCoordinates;
    std::vector<double> trailerRotations;
    /// Remembered for reference; a replay lays the lot out for the screen it plays on.
    double graphicsScale = platform::NOT_A_NUMBER;
    double stageWidth = platform::NOT_A_NUMBER;
    double stageHeight = platform::NOT_A_NUMBER;
    double tractorX = platform::NOT_A_NUMBER;
    double tractorY = platform::NOT_A_NUMBER;
    /// Not-a-number where the drive left the lot's own value.
    double rightWallX = platform::NOT_A_NUMBER;
    double leftmostSpaceX = platform::NOT_A_NUMBER;
    MotionLimits vehicleProperties;
    /// In feet.
    TractorProperties tractorProperties;
    TrailerProperties trailerProperties;
    LotSettingsData lotSettings;
    /// Not-a-number in a record of the older format.
    double serializationVersion = platform::NOT_A_NUMBER;

    /// Takes a drive's frames and the limits it was driven under, as the current format.
    void init(std::vector<scene::Point> positions, std::vector<double> bodyRotations,
              std::vector<double> steerRotations, const MotionLimits& limits);

    int length() const { return static_cast<int>(coordinates.size()); }
    bool isOutdatedFormat() const {
        return std::isnan(serializationVersion) || serializationVersion < CURRENT_SERIALIZATION_VERSION;
    }

    amf::Value toStored() const;
    /// Nothing for a record that cannot be replayed as it stands: one of another class, without its frames, vehicle
    /// or lot, with frame lists of unequal length, with a number that must be finite and is not, or with a lot that is
    /// unknown or cannot hold its sizes. Why is traced. The lots have to be known.
    static std::optional<SerializableRecording> fromStored(const amf::Value& stored);
};

/// A record that was found wanting.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace haulcraft::parking
