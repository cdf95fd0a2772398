#pragma once

namespace haulcraft::scaling {

/// What the scale reads, in whole pounds.
struct WeightDistribution {
    static constexpr int NOT_FILLED_IN = -1;

    int steerWeight;
    int driveWeight;
    int trailerWeight;
    int cargoWeight = NOT_FILLED_IN;
    int grossWeight = NOT_FILLED_IN;

    bool operator==(const WeightDistribution&) const = default;
};

} // namespace haulcraft::scaling
