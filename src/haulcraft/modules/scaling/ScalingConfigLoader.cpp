/*
 * Reads the configuration into a map of texts and answers typed keys from it. A key such as
 * `Config::MAX_CARGO_WEIGHT` asks the single loader, which converts the text to a number at each
 * call. Requests and the reading meet in `onReadEnded`, which answers the latest request with
 * success or failure.
 */
#include "haulcraft/modules/scaling/ScalingConfigLoader.hpp"

#include "platform/Numbers.hpp"
#include "platform/Strings.hpp"
#include "quillon/files/XMLValues.hpp"
#include "scene/Singleton.hpp"

#include <fmt/core.h>

namespace haulcraft::scaling {
namespace {

using Instance = scene::Singleton<ScalingConfigLoader>;

// A key listed here must hold a finite number or the file is rejected. Keys left out, such as
// `MAX_GROSS_WEIGHT`, are not checked, so their getters may yield not-a-number or 0.
constexpr std::string_view REQUIRED_KEYS[] = {
    Config::UNLOADED_TRACTOR_WEIGHT.name,
    Config::UNLOADED_TRAILER_WEIGHT.name,
    Config::TRACTOR_CENTER_OF_MASS.name,
    Config::TRACTOR_NOSE_TO_STEER.name,
    Config::TRACTOR_WHEELBASE.name,
    Config::TRACTOR_STEERS_TO_FIFTH_WHEEL.name,
    Config::TRACTOR_STEERS_TO_FUEL.name,
    Config::TRAILER_LENGTH.name,
    Config::TRAILER_CENTER_OF_MASS.name,
    Config::MIN_CARGO_POSITION.name,
    Config::MIN_RANDOM_CARGO_POSITION.name,
    Config::CARGO_CENTER_POSITION.name,
    Config::MAX_RANDOM_CARGO_POSITION.name,
    Config::MAX_CARGO_POSITION.name,
    Config::WEIGHT_OF_TRAILER_AXLES.name,
    Config::MAX_STEER_WEIGHT.name,
    Config::MAX_DRIVE_WEIGHT.name,
    Config::MAX_TRAILER_WEIGHT.name,
    Config::STARTING_FUEL_PERCENTAGE.name,
    Config::POUNDS_PER_GALLON.name,
    Config::MIN_RANDOM_CARGO_WEIGHT.name,
    Config::MAX_RANDOM_CARGO_WEIGHT.name,
    Config::MAX_CARGO_WEIGHT.name,
    Config::MAX_GALLONS_OF_FUEL.name,
    Config::TIMES_TO_DISPLAY_STARTUP_MESSAGE.name,
    Config::CARGO_GAUGE_STEP.name,
};

} // namespace

double RealKey::operator()() const {
    return Instance::get().number(name);
}

int WholeKey::operator()() const {
    return platform::toInt(Instance::get().number(name));
}

ScalingConfigLoader& ScalingConfigLoader::create(scene::Action onComplete, scene::Action onError) {
    // A second call throws, so callers look at `instance` first and use `requestValues` if there
    // is a loader.
    if (instance())
        throw platform::IllegalOperationError("Error: ConfigLoader is a singleton");
    ScalingConfigLoader& loader = Instance::create(Passkey());
    loader.requestValues(std::move(onComplete), std::move(onError));
    return loader;
}

ScalingConfigLoader* ScalingConfigLoader::instance() {
    return Instance::find();
}

ScalingConfigLoader::ScalingConfigLoader(Passkey) : XMLLoader(FILE_NAME) {
    // Success and failure share one handler, which tells them apart by `isLoaded`.
    addEventListener(scene::Event::COMPLETE, this, &ScalingConfigLoader::onReadEnded);
    addEventListener(scene::Event::IO_ERROR, this, &ScalingConfigLoader::onReadEnded);
}

void ScalingConfigLoader::requestValues(scene::Action onComplete, scene::Action onError) {
    // Values that are present are answered inside this call, so the caller must be ready for its
    // callback before it asks.
    if (isLoaded())
        return onComplete();
    onComplete_ = std::move(onComplete);
    onError_ = std::move(onError);
    // Only the first request starts the reading. One that comes meanwhile just replaces the
    // callbacks, and the earlier ones are never called.
    if (!std::exchange(reading_, true))
        load();
}

std::string_view ScalingConfigLoader::text(std::string_view key) const {
    // The view points into the map, so it must not be kept across another reading.
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::string_view() : found->second;
}

double ScalingConfigLoader::number(std::string_view key) const {
    const std::string_view value = text(key);
    return platform::isBlank(value) ? platform::NOT_A_NUMBER : platform::parseNumber(value);
}

void ScalingConfigLoader::parseXML() {
    texts_.clear();
    // A backslash followed by "n" in the file becomes a real line break. If a name occurs twice,
    // the later value wins.
    for (const pugi::xml_node value : xml().children("value"))
        texts_[value.attribute("name").value()] = platform::replaceAll(quillon::textOf(value), "\\n", "\n");

    for (const std::string_view key : REQUIRED_KEYS) {
        // Turns away infinities as well as missing keys and texts that are no number.
        if (!std::isfinite(number(key)))
            throw quillon::DataError(fmt::format("{} is missing or not a number", key));
    }
}

void ScalingConfigLoader::onReadEnded() {
    // Cleared before the callback runs, so that an error handler can ask again at once and start a
    // new reading.
    reading_ = false;
    // The callback is moved out of its member before the call. A request made from inside it can
    // therefore store a new callback without having it wiped afterwards.
    std::exchange(isLoaded() ? onComplete_ : onError_, {})();
}

} // namespace haulcraft::scaling
