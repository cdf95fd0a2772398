// The parking module's store, with whatever values: everything that the module reads back, its replays included, and
// its writes over them.

#include "Lots.hpp"
#include "StoredValues.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"

#include <algorithm>

namespace {

using haulcraft::parking::ParkingSave;

template <typename Properties>
const Properties* firstUsable(const std::vector<std::optional<Properties>>& entries) {
    const auto found = std::ranges::find_if(entries, [](const auto& entry) { return entry.has_value(); });
    return found == entries.end() ? nullptr : &**found;
}

void readEverything() {
    for (const auto& tractor : ParkingSave::getTractors()) {
        if (tractor)
            (void)tractor->inUnits();
    }
    for (const auto& trailer : ParkingSave::getTrailers()) {
        if (trailer)
            (void)trailer->inUnits();
    }
    (void)ParkingSave::numStoredVehicles();
    for (const haulcraft::parking::SaveData& slot : ParkingSave::getSavedRecordings())
        (void)slot.listName();
    for (int index = 0; index <= ParkingSave::numSavedRecordings(); ++index)
        (void)ParkingSave::getSavedRecording(index);
    (void)ParkingSave::hasSavedRecordings();
    (void)ParkingSave::selectedTractorIndex();
    (void)ParkingSave::topSpeed();
    (void)ParkingSave::KCRA();
    const std::string scenario = ParkingSave::scenarioName();
    (void)ParkingSave::getFarWallDistance(scenario);
    (void)ParkingSave::getSpaceBetweenTrucks(scenario);
    (void)ParkingSave::numLaunches();
    (void)ParkingSave::lastFileBrowseDirectory();
    (void)ParkingSave::showWarningForOutdatedRecordingFormat();
    (void)ParkingSave::hasUsedKeyboardControls();
}

/// What the replay list does: saves a drive beyond the last slot and over the first, and empties one.
void editRecordings() {
    const int count = ParkingSave::numSavedRecordings();
    for (const haulcraft::parking::SaveData& slot : ParkingSave::getSavedRecordings()) {
        if (!slot.recording())
            continue;
        (void)ParkingSave::saveRecording({"Again", slot.type, slot.recording(), count});
        (void)ParkingSave::saveRecording({"Over", slot.type, slot.recording(), 0});
        break;
    }
    (void)ParkingSave::deleteRecording(count / 2);
}

/// What the vehicle sheet does: saves a pair over the last one and beyond it, and deletes one.
void editVehicles() {
    const auto tractors = ParkingSave::getTractors();
    const auto trailers = ParkingSave::getTrailers();
    const auto* tractor = firstUsable(tractors);
    const auto* trailer = firstUsable(trailers);
    const int count = ParkingSave::numStoredVehicles();
    if (tractor && trailer) {
        (void)ParkingSave::saveCustomVehicle(*tractor, *trailer, count - 1);
        (void)ParkingSave::saveCustomVehicle(*tractor, *trailer, count + 1);
    }
    if (count > 0)
        (void)ParkingSave::deleteVehicleByIndex(count / 2);
    ParkingSave::setFarWallDistance(ParkingSave::scenarioName(), 100);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::knowTheLots();
    fuzz::fillStore(ParkingSave::SAVE_NAME, {data, size});
    ParkingSave::initSave();
    readEverything();
    editVehicles();
    editRecordings();
    readEverything();
    return 0;
}
