#pragma once

#include "scene/Color.hpp"

#include <optional>
#include <string>

namespace amf {
class Value;
}

namespace haulcraft::parking {

/// The lengths of a tractor seen from above, all in one unit.
struct TractorDimensions {
    double cabWidth = 0;
    double cabLength = 0;
    /// From the front of the cab to the steer axle.
    double noseToSteer = 0;
    double tireDiameter = 0;
    /// From the steer axle to the centre between the two drive axles.
    double wheelBase = 0;
    /// The frame behind the cab.
    double rearDriveLength = 0;
    double rearDriveWidth = 0;
    double driveAxleSeparation = 0;
    /// One pair of drive tyres; a steer tyre is half as wide.
    double dualTireWidth = 0;
    double minimumTurningDiameter = 0;

    /// Whether every length is finite and positive.
    bool isUsable() const;

    bool operator==(const TractorDimensions&) const = default;
};

/// A tractor of the catalogue, with its dimensions in feet.
struct TractorProperties : TractorDimensions {
    static constexpr const char* ALIAS = "TractorProperties";

    std::string name;
    scene::Color cabColor = 0;
    bool isFixedPreset = false;
    /// Body units to the foot at which the tractor is drawn.
    double unitScale = 1;

    TractorDimensions inUnits() const;
    /// A copy with a unit scale of 1.
    TractorProperties clone() const;
    const std::string& toString() const { return name; }

    /// The stored form is always in feet.
    amf::Value toStored() const;
    /// Nothing for a value of another class, or one whose dimensions are not usable.
    static std::optional<TractorProperties> fromStored(const amf::Value& stored);

    bool operator==(const TractorProperties&) const = default;
};

} // namespace haulcraft::parking
