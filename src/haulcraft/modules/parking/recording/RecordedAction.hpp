#pragma once

#include "platform/Numbers.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace haulcraft::parking {

/// A control operation of a vehicle, for recordings made of inputs rather than of poses. Nothing records or stores
/// such a recording yet.
enum class RecordableVehicleAction {
    ACCELERATE,
    DECELERATE,
    REVERSE,
    SPEED_PERCENTAGE,
    CENTER_WHEELS,
    CURRENT_SPEED,
    TURN,
    REDUCE_TURN,
    TURN_TOWARDS,
    TURN_PERCENTAGE,
    MAX_SPEED,
};

/// Every action, in the order of the enumeration.
inline constexpr std::array<std::pair<RecordableVehicleAction, std::string_view>, 11> RECORDABLE_VEHICLE_ACTIONS{{
    {RecordableVehicleAction::ACCELERATE, "accelerate"},
    {RecordableVehicleAction::DECELERATE, "decelerate"},
    {RecordableVehicleAction::REVERSE, "reverse"},
    {RecordableVehicleAction::SPEED_PERCENTAGE, "speedPercentage"},
    {RecordableVehicleAction::CENTER_WHEELS, "centerWheels"},
    {RecordableVehicleAction::CURRENT_SPEED, "currentSpeed"},
    {RecordableVehicleAction::TURN, "turn"},
    {RecordableVehicleAction::REDUCE_TURN, "reduceTurn"},
    {RecordableVehicleAction::TURN_TOWARDS, "turnTowards"},
    {RecordableVehicleAction::TURN_PERCENTAGE, "turnPercentage"},
    {RecordableVehicleAction::MAX_SPEED, "changeMaxSpeed"},
}};

std::string_view toString(RecordableVehicleAction action);
/// Throws `ArgumentError` for a name that no action has.
RecordableVehicleAction getAction(std::string_view name);

struct SerializableRecordedAction;

/// One control operation at one frame of a drive.
struct RecordedAction {
    std::optional<RecordableVehicleAction> action;
    double value = 0;
    int frame = 0;

    /// Throws `ArgumentError` for an unknown or missing action name.
    static RecordedAction parse(const SerializableRecordedAction& stored);
};

/// The stored form of a `RecordedAction`, which names its action.
struct SerializableRecordedAction {
    SerializableRecordedAction() = default;
    explicit SerializableRecordedAction(std::string_view action, double value = 0, int frame = 0)
        : action(action), value(value), frame(frame) {}

    /// Empty for none.
    std::string action;
    double value = platform::NOT_A_NUMBER;
    int frame = 0;

    static SerializableRecordedAction parse(const RecordedAction& action);
};

} // namespace haulcraft::parking
