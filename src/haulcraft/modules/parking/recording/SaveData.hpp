#pragma once

#include "haulcraft/modules/parking/recording/SerializableRecording.hpp"

#include <memory>

namespace haulcraft::parking {

class LessonMetadata;

/// What a row of the replay and lesson lists stands for.
enum class SaveType { USER_SAVE, EMPTY_SAVE, PRESET };

/// "userSave", "emptySave" or "preset".
std::string_view toString(SaveType type);

/// One row of the replay or lesson lists: a stored drive, an empty slot or a lesson, around its record.
struct SaveData {
    /// Names the record too, so that a row and its record always agree; a new row around the same record renames it.
    SaveData(std::string name, SaveType type, std::shared_ptr<SerializableRecording> recording, int saveIndex);

    std::string name;
    SaveType type;
    /// The slot, from 0, or a lesson's place in the lessons file.
    int saveIndex;
    /// Lessons only.
    std::shared_ptr<const LessonMetadata> metadata;

    /// None for an empty slot, and for a stored drive that cannot be replayed.
    const std::shared_ptr<SerializableRecording>& recording() const { return recording_; }
    /// The slot's number from 1, then the name: "3. Alley dock".
    std::string listName() const;
    const std::string& toString() const { return name; }

private:
    std::shared_ptr<SerializableRecording> recording_;
};

} // namespace haulcraft::parking
