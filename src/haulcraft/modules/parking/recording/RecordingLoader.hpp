#pragma once

#include "haulcraft/modules/parking/recording/SaveData.hpp"
#include "platform/Files.hpp"
#include "scene/EventDispatcher.hpp"

namespace haulcraft::parking {

/// Reads one replay file of the application directory and sends "complete" with its row in `saveData()`, or
/// "ioError" for a file that cannot be read or holds no usable recording.
///
/// A replay file holds one AMF 3 value, the `SerializableRecording`, and nothing else; the record's
/// `serializationVersion` is the file's.
class RecordingLoader final : public scene::EventDispatcher {
public:
    RecordingLoader(std::string filename, int index) : filename_(std::move(filename)), index_(index) {}

    const std::string& filename() const { return filename_; }
    bool isLoaded() const { return saveData_.has_value(); }
    /// A lesson's row, once loaded.
    const std::optional<SaveData>& saveData() const { return saveData_; }

    /// The outcome arrives in a later step.
    void load();

    /// The record at the start of the bytes, wrapped; what follows it is ignored. Nothing for bytes that hold no
    /// usable record.
    static std::optional<SaveData> parseRecording(std::span<const std::uint8_t> rawData, int importIndex,
                                                  SaveType type = SaveType::USER_SAVE);
    /// Names an unnamed record "Recording " and the index.
    static SaveData createSaveDataWrapper(std::shared_ptr<SerializableRecording> recording, int index,
                                          SaveType type = SaveType::USER_SAVE);

private:
    void onRead(const std::optional<platform::Bytes>& bytes);

    std::string filename_;
    int index_;
    std::optional<SaveData> saveData_;
};

} // namespace haulcraft::parking
