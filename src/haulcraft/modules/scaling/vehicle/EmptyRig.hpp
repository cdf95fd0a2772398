#pragma once

namespace haulcraft::scaling {

/// The tractor and the trailer without cargo or fuel. Weights are in pounds, positions in feet from the vehicle's nose.
struct EmptyRig {
    /// Both include their axles.
    int tractorWeight;
    int trailerWeight;

    double tractorCenterOfMass;
    double noseToSteer;
    /// From the steer axle to the centre of the drive axles.
    double wheelbase;
    double steersToFifthWheel;
    double steersToFuel;

    /// Without the axles, which slide.
    double trailerCenterOfMass;
    double trailerAxlesWeight;

    double poundsPerGallon;

    static EmptyRig fromConfig();
};

} // namespace haulcraft::scaling
