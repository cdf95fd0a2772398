/*
 * Collects the configured weights and distances of the unloaded rig into one value. The designated
 * initializers must keep the order in which the struct declares its fields, and a field left out
 * here would silently become zero.
 */
#include "haulcraft/modules/scaling/vehicle/EmptyRig.hpp"

#include "haulcraft/modules/scaling/ScalingConfigLoader.hpp"

namespace haulcraft::scaling {

EmptyRig EmptyRig::fromConfig() {
    return {
        .tractorWeight = Config::UNLOADED_TRACTOR_WEIGHT(),
        .trailerWeight = Config::UNLOADED_TRAILER_WEIGHT(),
        .tractorCenterOfMass = Config::TRACTOR_CENTER_OF_MASS(),
        .noseToSteer = Config::TRACTOR_NOSE_TO_STEER(),
        .wheelbase = Config::TRACTOR_WHEELBASE(),
        .steersToFifthWheel = Config::TRACTOR_STEERS_TO_FIFTH_WHEEL(),
        .steersToFuel = Config::TRACTOR_STEERS_TO_FUEL(),
        .trailerCenterOfMass = Config::TRAILER_CENTER_OF_MASS(),
        .trailerAxlesWeight = Config::WEIGHT_OF_TRAILER_AXLES(),
        .poundsPerGallon = Config::POUNDS_PER_GALLON(),
    };
}

} // namespace haulcraft::scaling
