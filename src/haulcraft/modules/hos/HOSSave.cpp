/*
 * Translates between duty logs and the values kept in the local store. Slots are two parallel
 * arrays, names and sessions, joined by index, and each session is itself an array of logs.
 * Writing goes through `generateSaveDataArray`, reading through `readLogsFromArray`, which checks
 * all it reads and turns any fault into an empty result. `initSave` should run before the slots
 * are used, since it clears those of an older version.
 */
#include "haulcraft/modules/hos/HOSSave.hpp"

#include "platform/Errors.hpp"
#include "platform/Log.hpp"
#include "platform/Store.hpp"

namespace haulcraft::hos::HOSSave {

namespace {

using amf::Value;

constexpr const char* VERSION = "version";
constexpr const char* LAST_EXPLORE_TIME = "lastExploreTime";
constexpr const char* USE_PIE_MENUS = "usePieMenus";
constexpr const char* BAR_COLOR = "barColor";
// Indexed by `indexOf(clock)`, so the order must match the clocks. The texts are keys in existing
// saves, and changing one would lose the stored value.
constexpr std::array ELAPSED_KEYS{"elapsed8", "elapsed11", "elapsed14", "elapsed70"};

constexpr double LATEST_START = quillon::TimeUtils::SECONDS_PER_DAY;

platform::Store& store() {
    return platform::Store::open(SAVE_NAME);
}

void write(std::string_view key, Value value) {
    store().set(key, std::move(value));
    store().flush();
}

Value slots(std::string_view key) {
    // A missing or malformed entry counts as an empty array, so callers can index and extend it
    // without a check.
    const Value stored = store().get(key);
    return stored.isArray() ? stored : Value::array();
}

Value entryObject(const DutyLogEntry& entry) {
    return Value::object({{"duration", entry.duration}, {"type", typeName(entry.type)}});
}

Value generateSaveDataArray(const DutyLogModel& log) {
    std::vector<amf::Member> members{{"timeLogStarts", log.timeLogStarts()}};
    // Without initial clock times the elapsed keys are left out, and `readLog` takes them as 0.
    if (const auto& initial = log.initialClockTimes()) {
        for (const Clock clock : CLOCKS)
            members.push_back({ELAPSED_KEYS[indexOf(clock)], initial->elapsed(clock).totalSeconds()});
    }
    members.push_back({"entries", Value::arrayOf(log.entries(), entryObject)});
    // The single log is wrapped in an array because the reader expects a list of logs.
    return Value::array({Value::object(members)});
}

/// Not-a-number lies in no range.
void requireWithin(double seconds, double max, const std::string& what) {
    if (!(seconds >= 0 && seconds <= max))
        throw platform::RangeError(what + " is out of range");
}

DutyLogModel readLog(const Value& stored) {
    // The range is checked on the number as stored, before it is converted to an integer below.
    // Both ends are allowed, so 0 and 86400 pass and 86401 throws.
    requireWithin(stored["timeLogStarts"].numberOr(0), LATEST_START, "The start time");
    ElapsedTimeData initial;
    for (const Clock clock : CLOCKS)
        initial.elapsed(clock).setTotalSeconds(stored[ELAPSED_KEYS[indexOf(clock)]].intOr(0));

    DutyLogModel log(Time::fromSeconds(stored["timeLogStarts"].intOr(0)), initial);
    for (const Value& entry : stored["entries"].asArray()) {
        const double duration = entry["duration"].asNumber();
        requireWithin(duration, DutyLogModel::MAX_DURATION, "A duration");
        log.addEntry({getByTypeName(entry["type"].asText().view()), duration});
    }
    if (log.numEntries() == 0)
        throw platform::RangeError("The log has no entries");
    // Entries that each pass the limit can still exceed it together, so the sum is checked as
    // well.
    requireWithin(log.duration(), DutyLogModel::MAX_DURATION, "The log's length");
    return log;
}

/// The first log of an array. One faulty log makes the whole array unreadable.
std::optional<DutyLogModel> readLogsFromArray(const Value& array) {
    // An empty slot is an ordinary case and returns before the parsing, so it leaves no error in
    // the trace.
    if (array.isNothing())
        return std::nullopt;
    try {
        std::optional<DutyLogModel> first;
        for (const Value& stored : array.asArray()) {
            // Later logs are read too, although only the first is returned, so that a fault in any
            // of them is noticed.
            DutyLogModel log = readLog(stored);
            if (!first)
                first = std::move(log);
        }
        return first;
    } catch (const std::exception& error) {
        platform::trace(std::string("Error parsing saved logs! ") + error.what());
        return std::nullopt;
    }
}

} // namespace

void initSave() {
    // A store without a version counts as 0. Versions 0 to 3 lose their slots, while 4 and above
    // stay as they are. The auto-saved log is not touched in either case.
    if (store().get(VERSION).numberOr(0) >= SAVE_VERSION)
        return;
    store().set(USE_PIE_MENUS, false);
    store().set(SESSIONS, Value::array());
    store().set(NAMES, Value::array());
    // The version is set last, and its flush writes out the settings above with it.
    write(VERSION, SAVE_VERSION);
}

bool saveSession(const HOSSaveData& saveData) {
    // If the sessions are not an array, the old names have no logs to belong to, so the names
    // start afresh too.
    const Value names = store().get(SESSIONS).isArray() ? slots(NAMES) : Value::array();
    platform::Store::Changes changes{{NAMES, names.withElement(saveData.saveIndex, saveData.name)}};
    if (saveData.log)
        changes[SESSIONS] = slots(SESSIONS).withElement(saveData.saveIndex, generateSaveDataArray(*saveData.log));
    // Name and log go into one commit, so a failure cannot leave a slot with only one of them
    // changed.
    return store().commit(changes);
}

bool deleteSave(int index) {
    // The slot is overwritten with null and not removed, because removal would shift the index of
    // every later slot.
    return store().commit(
        {{NAMES, slots(NAMES).withElement(index, nullptr)}, {SESSIONS, slots(SESSIONS).withElement(index, nullptr)}});
}

std::vector<HOSSaveData> getAllSaves() {
    const Value names = slots(NAMES);
    const Value sessions = slots(SESSIONS);
    std::vector<HOSSaveData> saves;
    // The names decide how many slots there are. With names "A", null, "C" and logs in slots 0 and
    // 2, three records result, the middle one holding only its index 1.
    for (int index = 0; index < std::ssize(names.asArray()); ++index) {
        if (const Value& logs = sessions.at(index); logs.isNothing())
            saves.push_back({.saveIndex = index});
        else
            saves.push_back(
                {names.at(index).stringOr(""), HOSSaveData::Type::USER_SAVE, readLogsFromArray(logs), index});
    }
    return saves;
}

std::optional<DutyLogModel> getSavedSession(int index) {
    // An index without a stored log is expected to give nothing, which reads as no log.
    return readLogsFromArray(slots(SESSIONS).at(index));
}

int numSavedSessions() {
    return static_cast<int>(slots(SESSIONS).elements().size());
}

bool hasSavedSessions() {
    return numSavedSessions() > 0;
}

bool autoSave(const HOSSaveData& saveData) {
    // `value` throws when the record has no log, so callers must supply one. The slot's name and
    // index are not stored.
    return store().commit({{AUTO_SAVE, generateSaveDataArray(saveData.log.value())}});
}

std::optional<DutyLogModel> autoSavedLogs() {
    return readLogsFromArray(store().get(AUTO_SAVE));
}

void clearAutoSave() {
    // Null reads back as nothing, so `autoSavedLogs` then returns none.
    write(AUTO_SAVE, nullptr);
}

double lastExploreTime() {
    return store().get(LAST_EXPLORE_TIME).numberOr(NO_EXPLORE_TIME);
}

void setLastExploreTime(double seconds) {
    write(LAST_EXPLORE_TIME, seconds);
}

bool usePieMenus() {
    return store().get(USE_PIE_MENUS).boolOr(false);
}

void setUsePieMenus(bool use) {
    write(USE_PIE_MENUS, use);
}

scene::Color barColor() {
    return store().get(BAR_COLOR).intOr(scene::WHITE);
}

void setBarColor(scene::Color color) {
    // In the store a 0 stands for no colour.
    write(BAR_COLOR, std::max<scene::Color>(color, 1));
}

} // namespace haulcraft::hos::HOSSave
