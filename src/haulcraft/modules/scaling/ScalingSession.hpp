#pragma once

#include "haulcraft/modules/scaling/WeightCalculator.hpp"
#include "haulcraft/modules/scaling/interfaces/ICanBeReset.hpp"
#include "haulcraft/modules/scaling/interfaces/IFuelTank.hpp"
#include "haulcraft/modules/scaling/vehicle/TruckGraphic.hpp"
#include "quillon/interfaces/IDestroyable.hpp"

namespace haulcraft::scaling {

/// The rig on the scale: its picture, cargo and fuel. It sends "updatedWeights" after every change, and stores the
/// cargo and the fuel when it ends.
class ScalingSession final : public scene::Sprite, public IFuelTank, public ICanBeReset, public quillon::IDestroyable {
public:
    ScalingSession();

    TruckGraphic& truck() const { return *truck_; }

    void showWeights();

    int cargoWeight() const { return calculator_.cargoWeight; }
    /// Limited to what the trailer holds.
    void setCargoWeight(int pounds);

    int gallonsOfFuel() const override { return calculator_.gallonsOfFuel; }
    void setGallonsOfFuel(int gallons);
    double fuelPercentage() const { return double(gallonsOfFuel()) / maxFuel_; }
    void setFuelPercentage(double fraction) override;
    /// Sends "fuelLevelChanged" in place of the weights: the fuel gauge hands the new level back.
    void addFuel(int gallons) override;

    /// Both count from the starting notch.
    void setTrailerWheelNotchPosition(int notch) { moveTo(calculator_.trailerWheelNotchPosition, notch); }
    void setFifthWheelNotchPosition(int notch) { moveTo(calculator_.fifthWheelNotchPosition, notch); }

    /// Draws a new load, which fills in and slides to its place over the next frames.
    void reset() override;
    bool isAnimating() const { return targetWeight_ || targetPosition_; }

    void destroy() override { dispose(); }

private:
    void onDispose() override;

    void restore();
    void save() const;
    void moveTo(int& notchPosition, int notch);

    void onEnterFrame();
    void fillCargo();
    void slideCargo();

    int maxFuel_;
    std::shared_ptr<TruckGraphic> truck_;
    WeightCalculator calculator_;
    /// Each is set while its animation runs.
    std::optional<int> targetWeight_;
    std::optional<double> targetPosition_;
};

} // namespace haulcraft::scaling
