/*
 * Checks what survives in the store by writing through HOSSave and reading back, either through it
 * again or straight from the store. Tests that must prove that data reached the file call crash()
 * before they read. The others place hand-made values in the store to see how HOSSave treats data
 * that is damaged, of another version or of an unknown type.
 */
#include "platform/Store.hpp"

#include "haulcraft/modules/hos/HOSSave.hpp"
#include "haulcraft/modules/hos/Logs.hpp"
#include "platform/FailingWrites.hpp"
#include "platform/Numbers.hpp"
#include "support/AppTest.hpp"

namespace haulcraft::hos {

namespace {

using amf::Value;
using enum HOSSaveData::Type;

class HOSStore : public support::AppTest {
protected:
    void SetUp() override {
        start();
        HOSSave::initSave();
    }

    static platform::Store& store() { return platform::Store::open(HOSSave::SAVE_NAME); }
    /// Forgets whatever has not reached the file.
    static void crash() { platform::Store::closeAll(); }

    static Value entry(Value duration, const char* type = "Off-Duty") {
        return Value::object({{"duration", duration}, {"type", type}});
    }
    // Gives the stored form of a log, an array holding one object. Start and durations are in
    // seconds, and they are taken as Value so that a test can also pass text.
    static Value storedLog(Value start, const amf::Array& entries) {
        return Value::array({Value::object({{"timeLogStarts", start}, {"entries", Value::array(entries)}})});
    }
};

TEST_F(HOSStore, KeepsALogInItsSlot) {
    const ElapsedTimeData initial{Time(1), Time(2), Time(3), Time(4)};
    ASSERT_TRUE(HOSSave::saveSession({"Monday", USER_SAVE, logOf("SB 2:00 D 1:15 ON 0:00", Time(6), initial), 2}));
    crash();

    const std::vector<HOSSaveData> saves = HOSSave::getAllSaves();
    // Saving to slot 2 alone gives a list of three, in which the skipped slot 1 reads as empty.
    ASSERT_EQ(saves.size(), 3);
    EXPECT_EQ(saves[1].type, EMPTY_SAVE);
    EXPECT_EQ(saves[2].name, "Monday");
    EXPECT_EQ(textOf(saves[2].log.value()), "SB 02:00 D 01:15 ON 00:00");
    EXPECT_EQ(saves[2].log->timeLogStarts(), 6 * 3600);
    EXPECT_EQ(saves[2].log->initialClockTimes(), initial);
}

TEST_F(HOSStore, WritesPlainObjects) {
    ASSERT_TRUE(HOSSave::autoSave({.log = logOf("D 1:00", Time(2))}));
    EXPECT_EQ(store().get("auto-save"), storedLog(7200, {entry(3600, "On-Duty, Driving")}));
}

TEST_F(HOSStore, ADeletedSlotStaysDeleted) {
    ASSERT_TRUE(HOSSave::saveSession({"Monday", USER_SAVE, logOf("D 1:00"), 1}));
    ASSERT_TRUE(HOSSave::deleteSave(1));
    crash();
    EXPECT_EQ(HOSSave::getAllSaves().at(1).type, EMPTY_SAVE);
    // Slots 0 and 1 both still count, since deleting empties a slot without shortening the list.
    EXPECT_EQ(HOSSave::numSavedSessions(), 2);
}

TEST_F(HOSStore, AnOlderVersionLosesOnlyItsSlots) {
    ASSERT_TRUE(HOSSave::saveSession({"Monday", USER_SAVE, logOf("D 1:00"), 0}));
    ASSERT_TRUE(HOSSave::autoSave({.log = logOf("SB 1:00")}));
    HOSSave::setLastExploreTime(900);
    // With the version unchanged a second call must keep the slots. Only after another version is
    // written below does it drop them, and even then the auto-save and the explore time stay.
    HOSSave::initSave();
    EXPECT_TRUE(HOSSave::hasSavedSessions());

    store().set("version", 3);
    HOSSave::initSave();
    EXPECT_FALSE(HOSSave::hasSavedSessions());
    EXPECT_TRUE(HOSSave::autoSavedLogs());
    EXPECT_EQ(HOSSave::lastExploreTime(), 900);
}

TEST_F(HOSStore, RefusesADamagedLog) {
    // One entry of this length is accepted at the end of the test, while two add up to 366 days
    // and are refused.
    constexpr double HALF_A_YEAR = 183 * 86400;
    // Each value breaks one rule. The pair 1800 and -900 still sums to a positive 900, so it shows
    // that entries are checked singly and not just by their total.
    const Value damaged[] = {
        "text",
        Value::array(),
        Value::array({7}),
        storedLog(0, {}),
        storedLog(0, {entry(900, "SB")}),
        storedLog(0, {entry("900")}),
        storedLog(0, {entry(1800), entry(-900)}),
        storedLog(0, {entry(platform::NOT_A_NUMBER)}),
        storedLog(0, {entry(platform::INFINITE)}),
        storedLog(0, {entry(HALF_A_YEAR), entry(HALF_A_YEAR)}),
        storedLog(-900, {entry(900)}),
        storedLog(platform::NOT_A_NUMBER, {entry(900)}),
        storedLog(2 * 86400, {entry(900)}),
    };
    for (const Value& value : damaged) {
        store().set("auto-save", value);
        EXPECT_FALSE(HOSSave::autoSavedLogs()) << value;
    }
    // A start given as text falls back to 0 and the log is kept, unlike a negative or not-a-number
    // start, which costs the whole log.
    store().set("auto-save", storedLog("noon", {entry(HALF_A_YEAR)}));
    EXPECT_EQ(HOSSave::autoSavedLogs().value().timeLogStarts(), 0);
}

TEST_F(HOSStore, RenamingAnUnreadableSlotLeavesItsData) {
    // The entry's type is not a known one, so the slot is listed as a user save with a name but
    // without a log.
    const Value sessions = Value::array({storedLog(0, {entry(900, "Napping")})});
    ASSERT_TRUE(store().commit({{"sessions", sessions}, {"names", Value::array({"Old"})}}));
    HOSSaveData slot = HOSSave::getAllSaves().at(0);
    EXPECT_EQ(slot.type, USER_SAVE);
    EXPECT_FALSE(slot.log);

    slot.name = "New";
    ASSERT_TRUE(HOSSave::saveSession(slot));
    EXPECT_EQ(HOSSave::getAllSaves().at(0).name, "New");
    // Saving a slot that has no log must change the name alone; writing the absent log would wipe
    // data that could not be read.
    EXPECT_EQ(store().get("sessions"), sessions);
}

} // namespace

} // namespace haulcraft::hos
