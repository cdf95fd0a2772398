#pragma once

#include "scene/Color.hpp"

#include <optional>

namespace amf {
class Value;
}

namespace haulcraft::parking {

/// The lengths of a semi-trailer seen from above, all in one unit.
struct TrailerDimensions {
    double trailerWidth = 0;
    double trailerLength = 0;
    double trailerAxleSeparation = 0;
    double noseToKingpin = 0;
    /// KCRA is the distance from the king pin to the centre of the rear axle, which sliding the tandem changes.
    double kcraMin = 0;
    double kcraMax = 0;
    double currentKCRA = (kcraMin + kcraMax) / 2;

    /// Whether every length is finite and positive.
    bool isUsable() const;

    bool operator==(const TrailerDimensions&) const = default;
};

/// A trailer of the catalogue, with its dimensions in feet.
struct TrailerProperties : TrailerDimensions {
    static constexpr const char* ALIAS = "TrailerProperties";

    scene::Color color = 0x666696;
    /// Body units to the foot at which the trailer is drawn.
    double unitScale = 1;

    TrailerDimensions inUnits() const;
    /// A copy with a unit scale of 1.
    TrailerProperties clone() const;

    /// The stored form is always in feet.
    amf::Value toStored() const;
    /// Nothing for a value of another class, or one whose dimensions are not usable.
    static std::optional<TrailerProperties> fromStored(const amf::Value& stored);

    bool operator==(const TrailerProperties&) const = default;
};

} // namespace haulcraft::parking
