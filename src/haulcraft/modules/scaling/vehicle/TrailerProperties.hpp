#pragma once

#include "scene/Color.hpp"

namespace haulcraft::scaling {

/// A trailer's dimensions: given in feet, and handed out multiplied by `unitScale`.
class TrailerProperties {
public:
    struct Feet {
        double trailerWidth = 0;
        double trailerLength = 0;
        double trailerAxleSeparation = 0;
        double noseToKingpin = 0;
        /// KCRA is the distance from the kingpin to the centre of the rear axle.
        double kcraMin = 0;
        double kcraMax = 0;
        double currentKCRA = (kcraMin + kcraMax) / 2;
    };

    static constexpr scene::Color DEFAULT_COLOR = 0x666696;

    explicit TrailerProperties(const Feet& dimensions, scene::Color paint = DEFAULT_COLOR)
        : feet(dimensions), color(paint) {}

    double trailerWidth() const { return feet.trailerWidth * unitScale; }
    double trailerLength() const { return feet.trailerLength * unitScale; }
    double trailerAxleSeparation() const { return feet.trailerAxleSeparation * unitScale; }
    double noseToKingpin() const { return feet.noseToKingpin * unitScale; }
    double kcraMin() const { return feet.kcraMin * unitScale; }
    double kcraMax() const { return feet.kcraMax * unitScale; }
    double currentKCRA() const { return feet.currentKCRA * unitScale; }

    Feet feet;
    scene::Color color;
    /// Stage units to the foot, once the side view has laid itself out.
    double unitScale = 1;
};

} // namespace haulcraft::scaling
