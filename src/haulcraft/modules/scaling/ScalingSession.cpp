/*
 * Holds the state of the rig on the scale and announces its weights. Setters put their value into
 * the calculator and call showWeights(), which computes the axle loads and sends them up the
 * display tree; a change of the truck leads there too. After reset(), the two targets drive an
 * animation from the frame event until each is reached and cleared. Cargo weight and fuel come
 * from ScalingSave at construction and go back to it on exit and on disposal.
 */
#include "haulcraft/modules/scaling/ScalingSession.hpp"

#include "haulcraft/modules/scaling/Gallons.hpp"
#include "haulcraft/modules/scaling/ScalingConfigLoader.hpp"
#include "haulcraft/modules/scaling/ScalingConstants.hpp"
#include "haulcraft/modules/scaling/ScalingSave.hpp"
#include "haulcraft/modules/scaling/events/FuelChangedEvent.hpp"
#include "haulcraft/modules/scaling/events/WeightUpdatedEvent.hpp"
#include "platform/Host.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::scaling {
namespace {

constexpr int FILL_POUNDS_PER_FRAME = 1000;
constexpr double SLIDE_FEET_PER_FRAME = 0.03;

TrailerProperties dryVan() {
    return TrailerProperties({.trailerWidth = 8.5,
                              .trailerLength = Config::TRAILER_LENGTH(),
                              .trailerAxleSeparation = 4,
                              .noseToKingpin = 3,
                              .kcraMin = 38,
                              .kcraMax = 45.5});
}

// The outer max makes 0 the floor even if `most` is negative: limited(-5, 100) is 0 and
// limited(120, 100) is 100.
int limited(int amount, int most) {
    return std::max(0, std::min(amount, most));
}

int randomCargoWeight() {
    const int span = Config::MAX_RANDOM_CARGO_WEIGHT() - Config::MIN_RANDOM_CARGO_WEIGHT();
    // Scales the draw to the span and drops the fraction: bounds of 10000 and 40000 with a draw of
    // 0.5 give 25000 pounds.
    return platform::toInt(platform::Host::instance().random() * span + Config::MIN_RANDOM_CARGO_WEIGHT());
}

double randomCargoPosition() {
    // The span is cut to whole feet, but the position itself is not: bounds of 10.5 and 30.2 give
    // a span of 19, and a draw of 0.25 gives 15.25.
    const double span = std::trunc(Config::MAX_RANDOM_CARGO_POSITION() - Config::MIN_RANDOM_CARGO_POSITION());
    return platform::Host::instance().random() * span + Config::MIN_RANDOM_CARGO_POSITION();
}

} // namespace

// The calculator keeps a reference to the truck, so truck_ has to be declared, and therefore
// built, before calculator_.
ScalingSession::ScalingSession()
    : maxFuel_(Config::MAX_GALLONS_OF_FUEL()),
      truck_(addNew<TruckGraphic>(dryVan())),
      calculator_(*truck_, EmptyRig::fromConfig()) {
    // The last notch as a relative number: if the first is -4 and there are 10, this is 5. The
    // calculator measures the tandem's slide from here.
    calculator_.trailerWheelMaxIndex =
        ScalingConstants::TRAILER_WHEEL_NOTCH_START_INDEX + ScalingConstants::NUM_TRAILER_WHEEL_NOTCHES - 1;
    // Comes before the listeners, so placing the saved cargo does not send weights from a
    // half-built session. The first weights go out with a later change or a call to showWeights().
    restore();

    truck_->addEventListener(scene::Event::CHANGE, this, &ScalingSession::showWeights);
    addEventListener(scene::EnterFrameEvent::ENTER_FRAME, this, &ScalingSession::onEnterFrame);
    scene::nativeStage().addEventListener(scene::Stage::EXITING, this, &ScalingSession::save);
}

void ScalingSession::showWeights() {
    WeightDistribution weights = calculator_.getFinalWeightDistribution();
    weights.cargoWeight = cargoWeight();
    // The gross is the sum of the cut axle weights, so it agrees with the three readings: 11999.6,
    // 33999.7 and 33999.7 give 79997, not 79999.
    weights.grossWeight = weights.steerWeight + weights.driveWeight + weights.trailerWeight;
    bubbleEvent(WeightUpdatedEvent::UPDATED_WEIGHTS, WeightUpdatedEvent(weights));
}

void ScalingSession::setCargoWeight(int pounds) {
    calculator_.cargoWeight = limited(pounds, Config::MAX_CARGO_WEIGHT());
    showWeights();
}

void ScalingSession::setGallonsOfFuel(int gallons) {
    calculator_.gallonsOfFuel = gallons;
    showWeights();
}

void ScalingSession::setFuelPercentage(double fraction) {
    // Fractions beyond the ends count as empty or full before they are turned into gallons.
    setGallonsOfFuel(platform::toInt(gallonsAt(std::clamp(fraction, 0.0, 1.0), maxFuel_)));
}

void ScalingSession::addFuel(int gallons) {
    // Stops at empty and at full: 5 gallons less 10 leaves 0. The event goes out even if the level
    // has not changed.
    calculator_.gallonsOfFuel = limited(gallonsOfFuel() + gallons, maxFuel_);
    dispatchEvent(FuelChangedEvent::FUEL_LEVEL_CHANGED, FuelChangedEvent(fuelPercentage()));
}

// Sets both targets, then empties the trailer, which sends weights at once. The cargo starts its
// slide from where it lies now, and a call during an animation simply replaces the targets.
void ScalingSession::reset() {
    targetWeight_ = randomCargoWeight();
    targetPosition_ = randomCargoPosition();
    setCargoWeight(0);
}

void ScalingSession::onDispose() {
    save();
    Sprite::onDispose();
}

void ScalingSession::restore() {
    truck_->setCargoPosition(ScalingSave::cargoPosition().value_or(Config::CARGO_CENTER_POSITION()));

    const std::optional<int> cargo = ScalingSave::cargo();
    // A saved load is limited too, so one above the present maximum is cut down to it.
    calculator_.cargoWeight = limited(cargo ? *cargo : randomCargoWeight(), Config::MAX_CARGO_WEIGHT());

    // Without a fuel level this is the first opening, whose load lies at random too.
    if (const std::optional<int> gallons = ScalingSave::fuelLevel())
        calculator_.gallonsOfFuel = limited(*gallons, maxFuel_);
    else
        targetPosition_ = randomCargoPosition();
}

void ScalingSession::save() const {
    ScalingSave::setCargo(cargoWeight());
    ScalingSave::setFuelLevel(gallonsOfFuel());
}

void ScalingSession::moveTo(int& notchPosition, int notch) {
    // The exchange stores the new notch and hands back the old one, so choosing the same notch
    // again sends no weights.
    if (std::exchange(notchPosition, notch) != notch)
        showWeights();
}

// The two animations are independent: both can advance in one frame, and either can finish first.
void ScalingSession::onEnterFrame() {
    if (targetWeight_)
        fillCargo();
    if (targetPosition_)
        slideCargo();
}

void ScalingSession::fillCargo() {
    // The last step is shortened to land on the target: from 41000 towards 41500 it adds 500. The
    // target is cleared before the weights go out, so a listener that asks isAnimating() then no
    // longer sees a fill.
    const int pounds = std::min(cargoWeight() + FILL_POUNDS_PER_FRAME, *targetWeight_);
    if (pounds == *targetWeight_)
        targetWeight_.reset();
    setCargoWeight(pounds);
}

void ScalingSession::slideCargo() {
    const double distance = *targetPosition_ - truck_->cargoPosition();
    // Less than one step away, the cargo jumps to the target, since a full step would overshoot it
    // back and forth. From 10 to 10.1 feet it goes by 10.03, 10.06 and 10.09, then lands.
    if (std::abs(distance) < SLIDE_FEET_PER_FRAME)
        truck_->setCargoPosition(*std::exchange(targetPosition_, std::nullopt));
    else
        truck_->setCargoPosition(truck_->cargoPosition() + std::copysign(SLIDE_FEET_PER_FRAME, distance));
}

} // namespace haulcraft::scaling
