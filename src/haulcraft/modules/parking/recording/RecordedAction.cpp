/*
 * Converts control operations to and from a stored form that holds the action's name. Both
 * directions share one table, read by position to get a name and searched to get an action.
 */
#include "haulcraft/modules/parking/recording/RecordedAction.hpp"

#include "platform/Errors.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace haulcraft::parking {

std::string_view toString(RecordableVehicleAction action) {
    // The enumerator's value is the index, which is why the table must keep the enumeration's
    // order.
    return RECORDABLE_VEHICLE_ACTIONS.at(static_cast<std::size_t>(action)).second;
}

RecordableVehicleAction getAction(std::string_view name) {
    const auto* found = std::ranges::find(RECORDABLE_VEHICLE_ACTIONS, name,
                                          &std::pair<RecordableVehicleAction, std::string_view>::second);
    if (found == RECORDABLE_VEHICLE_ACTIONS.end())
        throw platform::ArgumentError(fmt::format("There is no vehicle action \"{}\"", name));
    return found->first;
}

RecordedAction RecordedAction::parse(const SerializableRecordedAction& stored) {
    return {getAction(stored.action), stored.value, stored.frame};
}

SerializableRecordedAction SerializableRecordedAction::parse(const RecordedAction& action) {
    // Without an action the default form is returned, so the value and the frame are dropped too.
    if (!action.action)
        return {};
    return SerializableRecordedAction(toString(*action.action), action.value, action.frame);
}

} // namespace haulcraft::parking
