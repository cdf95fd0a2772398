/*
 * Gives list rows their texts and passes a row's name on to the record it holds.
 */
#include "haulcraft/modules/parking/recording/SaveData.hpp"

#include <fmt/core.h>

namespace haulcraft::parking {

std::string_view toString(SaveType type) {
    switch (type) {
    case SaveType::USER_SAVE:
        return "userSave";
    case SaveType::EMPTY_SAVE:
        return "emptySave";
    case SaveType::PRESET:
        return "preset";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

SaveData::SaveData(std::string name, SaveType type, std::shared_ptr<SerializableRecording> recording, int saveIndex)
    : name(std::move(name)), type(type), saveIndex(saveIndex), recording_(std::move(recording)) {
    // `this->name` is needed, since the parameter of that name has already been moved from.
    if (recording_)
        recording_->name = this->name;
}

std::string SaveData::listName() const {
    return fmt::format("{}. {}", saveIndex + 1, name);
}

} // namespace haulcraft::parking
