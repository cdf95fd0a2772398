#pragma once

#include "quillon/files/XMLLoader.hpp"

#include <map>

namespace haulcraft::scaling {

/// The getter of a real number in the configuration: not-a-number when the key is missing or holds no number.
struct RealKey {
    std::string_view name;

    double operator()() const;
};

/// The getter of a whole number in the configuration: 0 when the key is missing or holds no number.
struct WholeKey {
    std::string_view name;

    int operator()() const;
};

/// Reads the simulator's numbers, once in a run: `ScalingConfigLoader::MAX_CARGO_WEIGHT()`. A file that lacks a number
/// which the simulator uses is rejected.
class ScalingConfigLoader final : public quillon::XMLLoader {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    static constexpr const char* FILE_NAME = "ScalingConfig.xml";

    static constexpr WholeKey UNLOADED_TRACTOR_WEIGHT{"UNLOADED_TRACTOR_WEIGHT"};
    static constexpr WholeKey UNLOADED_TRAILER_WEIGHT{"UNLOADED_TRAILER_WEIGHT"};
    static constexpr RealKey TRACTOR_CENTER_OF_MASS{"TRACTOR_CENTER_OF_MASS"};
    static constexpr RealKey TRACTOR_NOSE_TO_STEER{"TRACTOR_NOSE_TO_STEER"};
    static constexpr RealKey TRACTOR_WHEELBASE{"TRACTOR_WHEELBASE"};
    static constexpr RealKey TRACTOR_STEERS_TO_FIFTH_WHEEL{"TRACTOR_STEERS_TO_FIFTH_WHEEL"};
    static constexpr RealKey TRACTOR_STEERS_TO_FUEL{"TRACTOR_STEERS_TO_FUEL"};
    static constexpr RealKey TRAILER_LENGTH{"TRAILER_LENGTH"};
    static constexpr RealKey TRAILER_CENTER_OF_MASS{"TRAILER_CENTER_OF_MASS"};
    static constexpr RealKey MIN_CARGO_POSITION{"MIN_CARGO_POSITION"};
    static constexpr RealKey MIN_RANDOM_CARGO_POSITION{"MIN_RANDOM_CARGO_POSITION"};
    static constexpr RealKey CARGO_CENTER_POSITION{"CARGO_CENTER_POSITION"};
    static constexpr RealKey MAX_RANDOM_CARGO_POSITION{"MAX_RANDOM_CARGO_POSITION"};
    static constexpr RealKey MAX_CARGO_POSITION{"MAX_CARGO_POSITION"};
    static constexpr RealKey WEIGHT_OF_TRAILER_AXLES{"WEIGHT_OF_TRAILER_AXLES"};
    static constexpr WholeKey MAX_STEER_WEIGHT{"MAX_STEER_WEIGHT"};
    static constexpr WholeKey MAX_DRIVE_WEIGHT{"MAX_DRIVE_WEIGHT"};
    static constexpr WholeKey MAX_TRAILER_WEIGHT{"MAX_TRAILER_WEIGHT"};
    static constexpr RealKey STARTING_FUEL_PERCENTAGE{"STARTING_FUEL_PERCENTAGE"};
    static constexpr RealKey POUNDS_PER_GALLON{"POUNDS_PER_GALLON"};
    static constexpr WholeKey MIN_RANDOM_CARGO_WEIGHT{"MIN_RANDOM_CARGO_WEIGHT"};
    static constexpr WholeKey MAX_RANDOM_CARGO_WEIGHT{"MAX_RANDOM_CARGO_WEIGHT"};
    static constexpr WholeKey MAX_CARGO_WEIGHT{"MAX_CARGO_WEIGHT"};
    static constexpr WholeKey MAX_GALLONS_OF_FUEL{"MAX_GALLONS_OF_FUEL"};
    static constexpr WholeKey TIMES_TO_DISPLAY_STARTUP_MESSAGE{"TIMES_TO_DISPLAY_STARTUP_MESSAGE"};
    static constexpr WholeKey CARGO_GAUGE_STEP{"CARGO_GAUGE_STEP"};

    /// For reference only; the file may leave these out.
    static constexpr RealKey TRACTOR_LENGTH{"TRACTOR_LENGTH"};
    static constexpr RealKey WEIGHT_OF_STEER_AXLE{"WEIGHT_OF_STEER_AXLE"};
    static constexpr RealKey WEIGHT_OF_DRIVE_AXLES{"WEIGHT_OF_DRIVE_AXLES"};
    static constexpr WholeKey MAX_GROSS_WEIGHT{"MAX_GROSS_WEIGHT"};

    /// Makes the one reader and asks it for the values.
    static ScalingConfigLoader& create(scene::Action onComplete, scene::Action onError = {});
    /// Null before `create`.
    static ScalingConfigLoader* instance();

    explicit ScalingConfigLoader(Passkey);

    /// Calls `onComplete` as soon as the values are there, which may be at once, or else `onError`. After a failure it
    /// reads the file again. Only the latest request is answered.
    void requestValues(scene::Action onComplete, scene::Action onError = {});

    /// Empty for a missing key.
    std::string_view text(std::string_view key) const;
    /// Not-a-number for a key that is missing or holds no number.
    double number(std::string_view key) const;

private:
    void parseXML() override;
    void onReadEnded();

    std::map<std::string, std::string, std::less<>> texts_;
    scene::Action onComplete_;
    scene::Action onError_;
    bool reading_ = false;
};

using Config = ScalingConfigLoader;

} // namespace haulcraft::scaling
