/*
 * Keeps the simulator's settings in one named store, a key for each setting. Setters go through
 * write(), which flushes after the change, so a value does not wait for a later save. Getters
 * check what they read and return nullopt for a value that is missing or out of range, which
 * leaves the choice of a default to the caller.
 */
#include "haulcraft/modules/scaling/ScalingSave.hpp"

#include "haulcraft/modules/scaling/ScalingConstants.hpp"
#include "platform/Numbers.hpp"
#include "platform/Store.hpp"

namespace haulcraft::scaling::ScalingSave {
namespace {

constexpr const char* NUM_LAUNCHES = "numLaunches";
constexpr const char* CARGO = "cargo";
constexpr const char* CARGO_POSITION = "cargoPosition";
constexpr const char* FUEL_LEVEL = "fuellevel";
constexpr const char* FIFTH_WHEEL = "fifthwheel";
constexpr const char* TRAILER_WHEEL = "trailerwheel";

platform::Store& store() {
    return platform::Store::open(SAVE_NAME);
}

void write(std::string_view key, double number) {
    store().set(key, number);
    store().flush();
}

/// A whole number from 0 to `highest`.
std::optional<int> readCount(std::string_view key, int highest = std::numeric_limits<int>::max()) {
    // A missing value becomes -1, which fails the range test below, so absent and negative numbers
    // both end as nullopt.
    const int count = store().get(key).intOr(-1);
    return count >= 0 && count <= highest ? std::optional(count) : std::nullopt;
}

} // namespace

void initSave() {
    // Writing the zero also makes the store non-empty, so later runs skip this and keep their
    // count.
    if (store().empty())
        setNumLaunches(0);
}

int numLaunches() {
    return platform::toInt(store().get(NUM_LAUNCHES).numberOr(0));
}

void setNumLaunches(int count) {
    write(NUM_LAUNCHES, count);
}

std::optional<int> cargo() {
    return readCount(CARGO);
}

void setCargo(int pounds) {
    write(CARGO, pounds);
}

std::optional<double> cargoPosition() {
    // NaN stands for a missing value, so the one isfinite test turns away both an absent position
    // and an infinite one.
    const double feet = store().get(CARGO_POSITION).numberOr(platform::NOT_A_NUMBER);
    return std::isfinite(feet) ? std::optional(feet) : std::nullopt;
}

void setCargoPosition(double feet) {
    write(CARGO_POSITION, feet);
}

std::optional<int> fuelLevel() {
    return readCount(FUEL_LEVEL);
}

void setFuelLevel(int gallons) {
    write(FUEL_LEVEL, gallons);
}

std::optional<int> fifthWheel() {
    // Notches count from 0: with 10 of them, 9 is the last index accepted and 10 reads as absent.
    return readCount(FIFTH_WHEEL, ScalingConstants::NUM_FIFTH_WHEEL_NOTCHES - 1);
}

void setFifthWheel(int notchIndex) {
    write(FIFTH_WHEEL, notchIndex);
}

std::optional<int> trailerWheel() {
    return readCount(TRAILER_WHEEL, ScalingConstants::NUM_TRAILER_WHEEL_NOTCHES - 1);
}

void setTrailerWheel(int notchIndex) {
    write(TRAILER_WHEEL, notchIndex);
}

} // namespace haulcraft::scaling::ScalingSave
