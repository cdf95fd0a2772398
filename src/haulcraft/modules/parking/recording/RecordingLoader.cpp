/*
 * Reads a replay file, decodes it, wraps the record as a list row and reports the outcome in one
 * event. Bytes that are not AMF and records that are refused both end as an empty result, so a
 * listener has one kind of failure to handle.
 */
#include "haulcraft/modules/parking/recording/RecordingLoader.hpp"

#include "amf/Reader.hpp"
#include "platform/Log.hpp"
#include "scene/FileReads.hpp"

#include <fmt/core.h>

namespace haulcraft::parking {

void RecordingLoader::load() {
    // Drops the old row at once, so isLoaded() is false until a new read succeeds.
    saveData_.reset();
    scene::readApplicationFile(filename_, this, &RecordingLoader::onRead);
}

void RecordingLoader::onRead(const std::optional<platform::Bytes>& bytes) {
    if (bytes)
        saveData_ = parseRecording(*bytes, index_, SaveType::PRESET);
    if (!saveData_) {
        platform::trace(fmt::format("[RecordingLoader] {} cannot be read", filename_));
        dispatchEvent(scene::Event::IO_ERROR);
        return;
    }
    dispatchEvent(scene::Event::COMPLETE);
}

std::optional<SaveData> RecordingLoader::parseRecording(std::span<const std::uint8_t> rawData, int importIndex,
                                                        SaveType type) {
    std::optional<SerializableRecording> record;
    try {
        record = SerializableRecording::fromStored(amf::decode(rawData));
    } catch (const amf::FormatError& error) {
        platform::trace(fmt::format("[RecordingLoader] not a recording: {}", error.what()));
    }
    if (!record)
        return std::nullopt;
    return createSaveDataWrapper(std::make_shared<SerializableRecording>(std::move(*record)), importIndex, type);
}

SaveData RecordingLoader::createSaveDataWrapper(std::shared_ptr<SerializableRecording> recording, int index,
                                                SaveType type) {
    // The index is used as it is, while listName() counts from 1: an unnamed record at index 2 is
    // called "Recording 2" and listed as "3. Recording 2".
    std::string name = recording->name.empty() ? fmt::format("Recording {}", index) : recording->name;
    return {std::move(name), type, std::move(recording), index};
}

} // namespace haulcraft::parking
