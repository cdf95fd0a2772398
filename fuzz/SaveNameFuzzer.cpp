// The hours-of-service module's store, with whatever values: the slots, the auto-save and the settings, and the
// clocks of every log that they give back.

#include "StoredValues.hpp"
#include "haulcraft/modules/hos/HOSSave.hpp"
#include "haulcraft/modules/hos/dutylogs/ClockRules.hpp"

namespace {

namespace HOSSave = haulcraft::hos::HOSSave;
using haulcraft::hos::DutyLogModel;

void workOut(const std::optional<DutyLogModel>& log) {
    if (!log)
        return;
    (void)haulcraft::hos::clocksAt(*log, std::nullopt);
    if (!log->entries().empty()) {
        (void)log->timeLastEntryStarts();
        (void)haulcraft::hos::clocksAt(*log, log->duration() / 2);
    }
    (void)log->totalSecondsOnDuty();
}

void readEverything() {
    for (const haulcraft::hos::HOSSaveData& save : HOSSave::getAllSaves())
        workOut(save.log);
    const int count = HOSSave::numSavedSessions();
    for (int index = 0; index <= count; ++index)
        workOut(HOSSave::getSavedSession(index));
    (void)HOSSave::hasSavedSessions();
    workOut(HOSSave::autoSavedLogs());
    (void)HOSSave::lastExploreTime();
    (void)HOSSave::usePieMenus();
    (void)HOSSave::barColor();
}

/// What the save and load sheet does: renames the first slot, writes one beyond the last, and empties one.
void editSlots() {
    std::vector<haulcraft::hos::HOSSaveData> saves = HOSSave::getAllSaves();
    if (!saves.empty()) {
        saves.front().name = "Renamed";
        saves.front().log.reset();
        (void)HOSSave::saveSession(saves.front());
        (void)HOSSave::deleteSave(static_cast<int>(saves.size()) / 2);
    }
    const haulcraft::hos::HOSSaveData added{.name = "Added",
                                            .type = haulcraft::hos::HOSSaveData::Type::USER_SAVE,
                                            .log = DutyLogModel(haulcraft::hos::Time(6)),
                                            .saveIndex = HOSSave::numSavedSessions()};
    (void)HOSSave::saveSession(added);
    if (const auto autoSaved = HOSSave::autoSavedLogs())
        (void)HOSSave::autoSave({.name = "Auto", .log = autoSaved, .saveIndex = -1});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fillStore(HOSSave::SAVE_NAME, {data, size});
    HOSSave::initSave();
    readEverything();
    editSlots();
    readEverything();
    return 0;
}
