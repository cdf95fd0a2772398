#pragma once

#include "haulcraft/modules/parking/recording/SaveData.hpp"

#include <vector>

namespace haulcraft::parking {

/// What the parking module remembers between runs.
///
/// Some changes are written at once, as noted; the others go out with the next of those, or with `flush()`. A read of
/// a setting that is absent, 0 or empty stores its default.
class ParkingSave {
public:
    static constexpr const char* SAVE_NAME = "DockDrill";
    static constexpr int SAVE_VERSION = 1;
    /// The distance of a lot for which none has been set.
    static constexpr int NOT_SET = -1;

    ParkingSave() = delete;

    /// Resets a store that holds nothing.
    static void initSave();
    static void resetSave();
    static void flush();

    /// The user's tractors and their trailers, at the same indices. An entry that cannot be used is listed as nothing.
    static std::vector<std::optional<TractorProperties>> getTractors();
    static std::vector<std::optional<TrailerProperties>> getTrailers();
    static int numStoredVehicles();
    /// Replaces the pair at the index, or appends it. Both write at once; if that fails, nothing has changed.
    [[nodiscard]] static bool saveCustomVehicle(const TractorProperties& tractor, const TrailerProperties& trailer,
                                                int index);
    [[nodiscard]] static bool deleteVehicleByIndex(int index);

    /// The replay slots. A stored drive's record goes into its slot, which may lie past the end; written at once.
    [[nodiscard]] static bool saveRecording(const SaveData& saveData);
    /// One row per slot that was ever used, in slot order. A record that cannot be replayed is listed as a stored
    /// drive without its record, so that it can still be deleted or overwritten.
    static std::vector<SaveData> getSavedRecordings();
    /// Null for an empty slot, one past the end, or one that cannot be replayed.
    static std::shared_ptr<SerializableRecording> getSavedRecording(int index);
    /// Empties the slot; the others keep their places. Written at once.
    [[nodiscard]] static bool deleteRecording(int index);
    /// Also after every slot has been emptied.
    static bool hasSavedRecordings() { return numSavedRecordings() > 0; }
    static int numSavedRecordings();

    static int selectedTractorIndex();
    static void setSelectedTractorIndex(int index);
    /// The speed level.
    static int topSpeed();
    static void setTopSpeed(int level);
    static double KCRA();
    static void setKCRA(double feet);

    static std::string scenarioName();
    /// Written at once.
    static void setScenarioName(const std::string& name);
    static int getFarWallDistance(const std::string& scenarioName);
    /// Keeps whole feet. Written at once.
    static void setFarWallDistance(const std::string& scenarioName, double feet);
    static double getSpaceBetweenTrucks(const std::string& scenarioName);
    static void setSpaceBetweenTrucks(const std::string& scenarioName, double feet);

    // All of these are written at once.
    static int numLaunches();
    static void setNumLaunches(int count);
    static std::optional<std::string> lastFileBrowseDirectory();
    static void setLastFileBrowseDirectory(const std::string& path);
    static bool showWarningForOutdatedRecordingFormat();
    static void setShowWarningForOutdatedRecordingFormat(bool show);
    static bool hasUsedKeyboardControls();
    static void setHasUsedKeyboardControls(bool used);
};

} // namespace haulcraft::parking
