#pragma once

#include "haulcraft/modules/scaling/WeightDistribution.hpp"
#include "haulcraft/modules/scaling/interfaces/ILoadedTrailer.hpp"
#include "haulcraft/modules/scaling/vehicle/EmptyRig.hpp"

namespace haulcraft::scaling {

/// The axle-weight model: the trailer is a beam on its kingpin and its tandem, and the tractor a beam on its steer and
/// drive axles that carries the kingpin. It does not check its inputs.
class WeightCalculator {
public:
    WeightCalculator(const ILoadedTrailer& trailer, const EmptyRig& rig) : trailer_(trailer), rig_(rig) {}

    /// The three axle weights, each without its fraction of a pound.
    WeightDistribution getFinalWeightDistribution() const;

    int cargoWeight = 0;
    int gallonsOfFuel = 0;
    /// These three are relative notches: 0 is the starting notch.
    int trailerWheelNotchPosition = 0;
    int fifthWheelNotchPosition = 0;
    int trailerWheelMaxIndex = 0;

private:
    /// The pounds on the two supports of a beam.
    struct Loads {
        double front;
        double rear;
    };

    double tandemCenterFeet() const;
    Loads trailerLoads() const;
    Loads tractorLoads(double kingpinPounds) const;

    const ILoadedTrailer& trailer_;
    EmptyRig rig_;
};

} // namespace haulcraft::scaling
