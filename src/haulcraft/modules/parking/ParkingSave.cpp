/*
 * Keeps the module's settings, vehicles and replay slots as keyed values in one named store. Plain
 * settings go through put(), which leaves the write for later, or writeThrough(), which also
 * flushes. Changes to the vehicle and recording lists are built as new lists and committed, and
 * the result says whether that worked. Several getters replace an unusable value with a default
 * and store it as they do so. Settings of a single lot are kept under the scenario's name plus a
 * suffix. initSave() belongs before other use, since it fills an empty store.
 */
#include "haulcraft/modules/parking/ParkingSave.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "platform/Log.hpp"
#include "platform/Numbers.hpp"
#include "platform/Store.hpp"

#include <fmt/core.h>

namespace haulcraft::parking {
namespace {

// These strings are the stored keys themselves: if one changes, values saved under the old key are
// no longer found.
constexpr const char* TRACTORS = "tractors";
constexpr const char* TRAILERS = "trailers";
constexpr const char* SELECTED_TRACTOR_INDEX = "selectedTractorIndex";
constexpr const char* RECORDINGS = "recordings";
constexpr const char* NUM_LAUNCHES = "numLaunches";
constexpr const char* VERSION = "version";
constexpr const char* TOP_SPEED = "topSpeed";
constexpr const char* KCRA_FEET = "KCRA";
constexpr const char* SCENARIO_NAME = "scenarioName";
constexpr const char* LAST_BROWSE_PATH = "lastBrowsePath";
constexpr const char* SHOW_OUTDATED_WARNING = "showWarningForOutdatedRecordingFormat";
constexpr const char* HAS_USED_KEYBOARD = "hasUsedKeyboardControls";
constexpr const char* FAR_WALL_SUFFIX = ":farWallDistance";
constexpr const char* SPACING_SUFFIX = ":spaceBetweenTrucks";

constexpr int DEFAULT_TOP_SPEED = 5;

platform::Store& store() {
    return platform::Store::open(ParkingSave::SAVE_NAME);
}

/// The panels store what they show each time they are filled, which should not cost a write.
void put(std::string_view key, amf::Value value) {
    if (store().get(key) != value)
        store().set(key, std::move(value));
}

// The flush also sends out what earlier put() calls left pending, and it happens even when this
// value has not changed.
void writeThrough(std::string_view key, amf::Value value) {
    put(key, std::move(value));
    store().flush();
}

/// 0 for anything but a finite number.
double storedNumber(std::string_view key) {
    const double value = store().get(key).numberOr(0);
    // NaN is unequal to 0, so without this test numberOrDefault() would take it for a proper
    // setting, and infinity likewise.
    return std::isfinite(value) ? value : 0;
}

// Here 0 means that nothing is set. A top speed stored as 0 therefore reads as 5, and the 5
// replaces it in the store.
double numberOrDefault(std::string_view key, double fallback) {
    if (const double value = storedNumber(key); value != 0)
        return value;
    writeThrough(key, fallback);
    return fallback;
}

// An entry that fromStored() rejects stays in the list as an empty optional. Dropping it would
// shift the later entries and pair tractors with the wrong trailers.
template <class Properties>
std::vector<std::optional<Properties>> storedVehicles(std::string_view key) {
    std::vector<std::optional<Properties>> vehicles;
    for (const amf::Value& entry : store().get(key).elements())
        vehicles.push_back(Properties::fromStored(entry));
    return vehicles;
}

// Builds a changed list and leaves the store alone, so that the caller can commit several lists
// together.
amf::Value withEntry(std::string_view key, int index, amf::Value entry) {
    return amf::Value::array(store().get(key).elements()).withElement(index, std::move(entry));
}

amf::Value withoutEntry(std::string_view key, int index) {
    amf::Array entries = store().get(key).elements();
    // An index outside the list leaves the copy as it was, and the caller then commits an equal
    // list.
    if (index >= 0 && index < std::ssize(entries))
        entries.erase(entries.begin() + index);
    return amf::Value::array(entries);
}

} // namespace

void ParkingSave::initSave() {
    // A store that holds anything is left alone, so the settings of earlier runs survive.
    if (store().empty())
        resetSave();
}

void ParkingSave::resetSave() {
    store().clear();
    // These values are put without a write of their own; the writeThrough() at the end flushes
    // them together with the version.
    for (const char* key : {TRACTORS, TRAILERS, RECORDINGS})
        put(key, amf::Value::array());
    put(NUM_LAUNCHES, 1);
    put(SELECTED_TRACTOR_INDEX, 0);
    writeThrough(VERSION, SAVE_VERSION);
}

void ParkingSave::flush() {
    store().flush();
}

std::vector<std::optional<TractorProperties>> ParkingSave::getTractors() {
    return storedVehicles<TractorProperties>(TRACTORS);
}

std::vector<std::optional<TrailerProperties>> ParkingSave::getTrailers() {
    return storedVehicles<TrailerProperties>(TRAILERS);
}

int ParkingSave::numStoredVehicles() {
    return static_cast<int>(store().get(TRACTORS).elements().size());
}

bool ParkingSave::saveCustomVehicle(const TractorProperties& tractor, const TrailerProperties& trailer, int index) {
    // The cap keeps the list free of gaps: with 3 stored vehicles, index 7 becomes 3 and the pair
    // is appended. The trailer goes to the same place, which keeps the pair together.
    const int place = std::min(index, numStoredVehicles());
    return store().commit({{TRACTORS, withEntry(TRACTORS, place, tractor.toStored())},
                           {TRAILERS, withEntry(TRAILERS, place, trailer.toStored())}});
}

bool ParkingSave::deleteVehicleByIndex(int index) {
    // Both lists lose the same index in one commit, so the later pairs move down by one and still
    // match. Indices held elsewhere for those pairs then refer to their old places.
    return store().commit({{TRACTORS, withoutEntry(TRACTORS, index)}, {TRAILERS, withoutEntry(TRAILERS, index)}});
}

bool ParkingSave::saveRecording(const SaveData& saveData) {
    // A drive without a record or with a negative slot is refused before the store is touched. The
    // slot is not capped as in saveCustomVehicle(), because a slot's number is its identity.
    if (!saveData.recording() || saveData.saveIndex < 0)
        return false;
    const bool saved =
        store().commit({{RECORDINGS, withEntry(RECORDINGS, saveData.saveIndex, saveData.recording()->toStored())}});
    if (saved)
        platform::trace(fmt::format("Recording saved to slot {}", saveData.saveIndex));
    return saved;
}

std::vector<SaveData> ParkingSave::getSavedRecordings() {
    std::vector<SaveData> slots;
    const amf::Value entries = store().get(RECORDINGS);
    for (const amf::Value& entry : entries.elements()) {
        // Counting the rows built so far gives the slot number, because each branch below adds
        // exactly one row. A branch that skipped an entry would misnumber the slots after it.
        const int index = static_cast<int>(slots.size());
        if (entry.isNothing()) {
            slots.emplace_back("", SaveType::EMPTY_SAVE, nullptr, index);
        } else if (auto record = SerializableRecording::fromStored(entry)) {
            // A drive saved without a name keeps none: the row's number tells it apart.
            std::string name = record->name;
            slots.emplace_back(std::move(name), SaveType::USER_SAVE,
                               std::make_shared<SerializableRecording>(std::move(*record)), index);
        } else {
            // A slot that does not hold a record of any shape still gets a row, so that it can be overwritten.
            slots.emplace_back(entry.isObject() ? entry["name"].stringOr("") : "", SaveType::USER_SAVE, nullptr, index);
        }
    }
    return slots;
}

std::shared_ptr<SerializableRecording> ParkingSave::getSavedRecording(int index) {
    platform::trace(fmt::format("[ParkingSave] reading the recording in slot {}", index));
    const auto slots = getSavedRecordings();
    // Shared ownership keeps the record alive after the local list of slots is gone.
    return index >= 0 && index < std::ssize(slots) ? slots[index].recording() : nullptr;
}

bool ParkingSave::deleteRecording(int index) {
    // There is no such slot to empty, so the result is that of writing out the pending changes.
    if (index < 0 || index >= numSavedRecordings())
        return store().flush();
    // Null takes the record's place. Erasing the entry, as withoutEntry() does for vehicles, would
    // renumber the slots behind it.
    return store().commit({{RECORDINGS, withEntry(RECORDINGS, index, nullptr)}});
}

int ParkingSave::numSavedRecordings() {
    return static_cast<int>(store().get(RECORDINGS).elements().size());
}

int ParkingSave::selectedTractorIndex() {
    // Index 0 counts as unset in numberOrDefault(), and the fallback gives the same 0. The upper
    // end is left to the caller, who knows how many vehicles there are.
    return std::max(0, platform::toInt(numberOrDefault(SELECTED_TRACTOR_INDEX, 0)));
}

void ParkingSave::setSelectedTractorIndex(int index) {
    put(SELECTED_TRACTOR_INDEX, index);
}

int ParkingSave::topSpeed() {
    // A stored 12 comes back as 9 and a stored -2 as 1, while the store keeps the number it had.
    return std::clamp(platform::toInt(numberOrDefault(TOP_SPEED, DEFAULT_TOP_SPEED)), ParkingConstants::MIN_SPEED_LEVEL,
                      ParkingConstants::MAX_SPEED_LEVEL);
}

void ParkingSave::setTopSpeed(int level) {
    put(TOP_SPEED, level);
}

double ParkingSave::KCRA() {
    return numberOrDefault(KCRA_FEET, ParkingConstants::DEFAULT_KCRA);
}

void ParkingSave::setKCRA(double feet) {
    put(KCRA_FEET, feet);
}

std::string ParkingSave::scenarioName() {
    if (std::string name = store().get(SCENARIO_NAME).stringOr(""); !name.empty())
        return name;
    setScenarioName(ParkingConstants::DEFAULT_SCENARIO_NAME);
    return ParkingConstants::DEFAULT_SCENARIO_NAME;
}

void ParkingSave::setScenarioName(const std::string& name) {
    writeThrough(SCENARIO_NAME, name);
}

int ParkingSave::getFarWallDistance(const std::string& scenarioName) {
    // NOT_SET is not 0, so it passes as an ordinary number: the first read for an unset lot stores
    // -1, and later reads return that -1. Callers have to test for it before using the distance.
    return platform::toInt(numberOrDefault(scenarioName + FAR_WALL_SUFFIX, NOT_SET));
}

void ParkingSave::setFarWallDistance(const std::string& scenarioName, double feet) {
    writeThrough(scenarioName + FAR_WALL_SUFFIX, platform::toInt(feet));
}

double ParkingSave::getSpaceBetweenTrucks(const std::string& scenarioName) {
    return numberOrDefault(scenarioName + SPACING_SUFFIX, NOT_SET);
}

void ParkingSave::setSpaceBetweenTrucks(const std::string& scenarioName, double feet) {
    put(scenarioName + SPACING_SUFFIX, feet);
}

int ParkingSave::numLaunches() {
    // A missing count is put as 1 before the read below, so a store without one yields 1.
    if (storedNumber(NUM_LAUNCHES) == 0)
        put(NUM_LAUNCHES, 1);
    return platform::toInt(storedNumber(NUM_LAUNCHES));
}

void ParkingSave::setNumLaunches(int count) {
    writeThrough(NUM_LAUNCHES, count);
}

std::optional<std::string> ParkingSave::lastFileBrowseDirectory() {
    std::string path = store().get(LAST_BROWSE_PATH).stringOr("");
    return path.empty() ? std::nullopt : std::optional(std::move(path));
}

void ParkingSave::setLastFileBrowseDirectory(const std::string& path) {
    writeThrough(LAST_BROWSE_PATH, path);
}

bool ParkingSave::showWarningForOutdatedRecordingFormat() {
    // A missing setting means yes, so the warning appears until it has been turned off.
    return store().get(SHOW_OUTDATED_WARNING).boolOr(true);
}

void ParkingSave::setShowWarningForOutdatedRecordingFormat(bool show) {
    writeThrough(SHOW_OUTDATED_WARNING, show);
}

bool ParkingSave::hasUsedKeyboardControls() {
    return store().get(HAS_USED_KEYBOARD).boolOr(false);
}

void ParkingSave::setHasUsedKeyboardControls(bool used) {
    writeThrough(HAS_USED_KEYBOARD, used);
}

} // namespace haulcraft::parking
