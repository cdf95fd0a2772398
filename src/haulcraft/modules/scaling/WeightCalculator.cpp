/*
 * Finds the steer, drive and trailer axle weights by balancing moments. The trailer comes first,
 * because its load on the kingpin is one of the masses that the tractor carries. Trailer distances
 * count from the trailer's nose and tractor distances from the tractor's. Results are not cached,
 * so the public fields can be set in any order before a weighing.
 */
#include "haulcraft/modules/scaling/WeightCalculator.hpp"

#include "haulcraft/modules/scaling/ScalingConstants.hpp"
#include "platform/Numbers.hpp"

namespace haulcraft::scaling {
namespace {

using platform::toInt;

constexpr double FIFTH_WHEEL_NOTCHES_PER_FOOT = 6;

/// A weight, and how far behind the vehicle's nose it acts.
struct Mass {
    double pounds;
    double feet;

    /// The two as one, at their centre of mass.
    Mass operator+(Mass other) const {
        const double total = pounds + other.pounds;
        // The mean of the distances, weighted by pounds: 10000 at 10 feet and 30000 at 20 make
        // 40000 at 17.5. The total must not be 0.
        return {total, (pounds * feet + other.pounds * other.feet) / total};
    }
};

} // namespace

WeightDistribution WeightCalculator::getFinalWeightDistribution() const {
    const Loads trailer = trailerLoads();
    const Loads tractor = tractorLoads(trailer.front);
    return {toInt(tractor.front), toInt(tractor.rear), toInt(trailer.rear)};
}

double WeightCalculator::tandemCenterFeet() const {
    const TrailerProperties::Feet& feet = trailer_.trailerProperties().feet;
    // Zero at the last notch and negative ahead of it, so kcraMax belongs to the last notch. With
    // a kingpin at 3, a kcraMax of 45.5 and axles 4 apart, the tandem's centre is then at 46.5
    // feet.
    const double slid = ScalingConstants::TRAILER_WHEEL_NOTCH_FEET * (trailerWheelNotchPosition - trailerWheelMaxIndex);
    return feet.noseToKingpin + feet.kcraMax + slid - feet.trailerAxleSeparation / 2;
}

WeightCalculator::Loads WeightCalculator::trailerLoads() const {
    const Mass body{rig_.trailerWeight - rig_.trailerAxlesWeight, rig_.trailerCenterOfMass};
    const Mass cargo{double(cargoWeight), trailer_.cargoPosition()};
    const Mass axles{rig_.trailerAxlesWeight, tandemCenterFeet()};
    const Mass all = body + cargo + axles;

    const double kingpinFeet = trailer_.trailerProperties().feet.noseToKingpin;
    // Moments about the kingpin: 40000 pounds centred 20 feet behind it, with the tandem 40 feet
    // behind, put 20000 on the tandem. The tandem must not stand at the kingpin, or this divides
    // by 0.
    const double onTandem = all.pounds * (all.feet - kingpinFeet) / (axles.feet - kingpinFeet);
    return {all.pounds - onTandem, onTandem};
}

WeightCalculator::Loads WeightCalculator::tractorLoads(double kingpinPounds) const {
    // The divisor is a double, so part feet survive: 3 notches are 0.5 feet. A higher notch moves
    // the kingpin back and shifts load from the steer axle to the drives.
    const double slid = fifthWheelNotchPosition / FIFTH_WHEEL_NOTCHES_PER_FOOT;
    const Mass tractor{double(rig_.tractorWeight), rig_.tractorCenterOfMass};
    const Mass fuel{std::trunc(gallonsOfFuel * rig_.poundsPerGallon), rig_.noseToSteer + rig_.steersToFuel};
    const Mass kingpin{kingpinPounds, rig_.noseToSteer + rig_.steersToFifthWheel + slid};
    const Mass all = tractor + fuel + kingpin;

    // 0 with the centre of mass over the steer axle and 1 a wheelbase behind it; 5 feet back on a
    // 20-foot wheelbase gives the drives a quarter.
    const double driveShare = (all.feet - rig_.noseToSteer) / rig_.wheelbase;
    return {(1 - driveShare) * all.pounds, driveShare * all.pounds};
}

} // namespace haulcraft::scaling
