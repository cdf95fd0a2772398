/*
 * Checks the duty log's arithmetic without a screen: times, entries, the four clocks and the
 * division into days. Most cases write a log as a short text, let the controller work on it and
 * compare the result as text again. Two origins of time are in use: clock cut-offs count from the
 * start of the log, while day slices count from midnight of its first day.
 */
#include "haulcraft/modules/hos/Logs.hpp"
#include "platform/Errors.hpp"

#include <gtest/gtest.h>

namespace haulcraft::hos {

namespace {

using enum DutyStatusType;

constexpr int HOUR = Time::SECONDS_PER_HOUR;
constexpr int DAY = 24 * HOUR;

TEST(Time, ReadsToTheNearestMinute) {
    // Halves go up, also below zero: -90 seconds are -1.5 minutes and read -00:01. 7185 seconds
    // are 119.75 minutes and read 02:00.
    const std::pair<int, const char*> cases[] = {{0, "00:00"},    {-900, "-00:15"}, {1'381'500, "383:45"},
                                                 {7185, "02:00"}, {-90, "-00:01"},  {15, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Time::fromSeconds(seconds).toString(), text);
}

TEST(Time, ChangesInPlaceAndTellsOnlyItsOwnListeners) {
    Time time(0, -15);
    int changes = 0;
    const auto listener = scene::makeOwned<scene::Receiver>();
    time.events().addEventListener(scene::Event::CHANGE, listener.get(), [&] { ++changes; });

    // Only the hours are replaced and the -15 minutes stay, which gives 23:45. The hours are then
    // 23 already, so the next call changes nothing, and the addition after it reaches only the
    // clone.
    time.setHours(24);
    EXPECT_EQ(time, Time(23, 45));
    time.setHours(23);
    time.clone().add(Time(1));
    EXPECT_EQ(changes, 1);

    // The two calls must bring two more changes, although the second adds zero.
    EXPECT_EQ(time.subtract(Time(24)).add(Time()), Time(0, -15));
    EXPECT_EQ(changes, 3);
    EXPECT_THROW(time.setHours(-1), platform::RangeError);
    EXPECT_THROW(time.setSeconds(-1), platform::RangeError);
}

TEST(DutyLog, ANewEntryReplacesOneWithoutLength) {
    DutyLogModel log = logOf("ON 1:00");
    // The off-duty entry is still empty when driving starts, so driving takes its place and no
    // entry of 00:00 is left between.
    log.startNewEntry(OFF_DUTY);
    log.startNewEntry(DRIVING);
    EXPECT_EQ(textOf(log), "ON 01:00 D 00:00");
}

TEST(Clocks, FollowTheRules) {
    // The clocks show time used: since the last 30-minute break, driving, the duty window, and
    // duty within eight days. In the split D 5:00 SB 8:00 D 3:00 OFF 2:00 D 1:00, the two rests
    // together move the start to the end of the first, so driving is 3 + 1 and the window 3 + 2 +
    // 1 hours. ON 228:00 ends at noon of the tenth day; days three to ten count, which is 7 x 24 +
    // 12 = 180 hours.
    const std::pair<std::string, const char*> cases[] = {
        {"OFF 0:00", "00:00 00:00 00:00 00:00"},
        // The 30-minute break, which may be put together from both kinds of rest.
        {"D 5:00 OFF 0:29", "05:29 05:00 05:29 05:00"},
        {"D 5:00 OFF 0:30", "00:00 05:00 05:30 05:00"},
        {"D 5:00 OFF 0:15 SB 0:15 ON 1:00", "01:00 05:00 06:30 06:00"},
        {"D 2:00 OFF 0:15 D 1:00 OFF 0:15 D 1:00", "04:30 04:00 04:30 04:00"},
        // The 10-hour break.
        {"D 5:00 OFF 9:45 D 1:00", "01:00 06:00 15:45 06:00"},
        {"D 5:00 SB 5:00 OFF 5:00 D 1:00", "01:00 01:00 01:00 06:00"},
        // The split, half done and in both orders.
        {"D 5:00 SB 7:45 D 1:00", "01:00 06:00 13:45 06:00"},
        {"D 5:00 SB 8:00 D 1:00", "01:00 06:00 06:00 06:00"},
        {"D 5:00 SB 8:00 D 3:00 OFF 2:00 D 1:00", "01:00 04:00 06:00 09:00"},
        {"D 5:00 SB 8:00 D 3:00 OFF 1:45 D 1:00", "01:00 09:00 10:45 09:00"},
        {"D 5:00 OFF 2:00 D 3:00 SB 8:00 D 1:00", "01:00 04:00 04:00 09:00"},
        {"D 5:00 OFF 1:00 SB 8:00 D 1:00", "01:00 01:00 01:00 06:00"},
        {"D 5:00 SB 8:00 OFF 1:00 D 1:00", "01:00 06:00 07:00 06:00"},
        // The eight days: the first leaves once the ninth has begun, also in the middle of an entry.
        {repeated("ON 8:00 OFF 16:00", 8), "00:00 00:00 00:00 64:00"},
        {repeated("ON 8:00 OFF 16:00", 8) + "OFF 0:15", "00:00 00:00 00:00 56:00"},
        {"ON 228:00", "228:00 00:00 228:00 180:00"},
        // The restart.
        {"ON 10:00 OFF 20:00 SB 13:45 ON 1:00", "01:00 00:00 01:00 11:00"},
        {"ON 10:00 OFF 20:00 SB 14:00 ON 1:00", "01:00 00:00 01:00 01:00"},
    };
    for (const auto& [entries, clocks] : cases)
        EXPECT_EQ(textOf(controllerOf(entries).getClockTimes()), clocks) << entries;
}

TEST(Clocks, RunOnFromTheirInitialValuesUntilARestResetsThem) {
    const ElapsedTimeData initial{Time(1), Time(2), Time(3), Time(4)};
    // Rest before any work does not run the window on: OFF 0:30 D 1:00 takes it from 3:00 to 4:00.
    // In the last row the hours on duty fall on days two to nine, so the initial 4:00, which
    // belongs to day one, has dropped out and 8 x 1:00 remains.
    const std::pair<std::string, const char*> cases[] = {
        {"OFF 0:00", "01:00 02:00 03:00 04:00"},
        {"OFF 0:10", "01:00 02:00 03:00 04:00"},
        {"D 0:10", "01:10 02:10 03:10 04:10"},
        {"OFF 0:30 D 1:00", "01:00 03:00 04:00 05:00"},
        {"OFF 10:00", "00:00 00:00 00:00 04:00"},
        {"OFF 34:00", "00:00 00:00 00:00 00:00"},
        {repeated("OFF 23:00 ON 1:00", 8), "01:00 00:00 01:00 08:00"},
    };
    for (const auto& [entries, clocks] : cases)
        EXPECT_EQ(textOf(DutyLogController::calculateClockTimes(logOf(entries, Time(6), initial))), clocks) << entries;
    // A cut-off of zero counts nothing of the log, so the initial values come back.
    EXPECT_EQ(textOf(DutyLogController::calculateClockTimes(logOf("D 5:00", Time(6), initial), 0)), textOf(initial));
}

TEST(Clocks, StopAtACutOffCountedFromTheLogsStart) {
    const DutyLogController controller = controllerOf("ON 1:00 D 3:05 OFF 0:45 D 2:00", Time(22));
    // Where two entries meet, at 4:05, the status is that of the one ending there. At 4:35 half an
    // hour of rest has passed, so the first clock is back at zero while the window runs on. The
    // log ends after 6:50, so at 9:00 there is no status.
    const struct {
        Time cutoff;
        const char* clocks;
        std::optional<DutyStatusType> status;
    } cases[] = {
        {Time(0), "00:00 00:00 00:00 00:00", NOT_DRIVING},  {Time(3), "03:00 02:00 03:00 03:00", DRIVING},
        {Time(4, 5), "04:05 03:05 04:05 04:05", DRIVING},   {Time(4, 35), "00:00 03:05 04:35 04:05", OFF_DUTY},
        {Time(9), "02:00 05:05 06:50 06:05", std::nullopt},
    };
    for (const auto& [cutoff, clocks, status] : cases) {
        const ElapsedTimeData result = controller.getClockTimes(cutoff.totalHours());
        EXPECT_EQ(textOf(result), clocks);
        EXPECT_EQ(result.status, status) << clocks;
    }
}

TEST(Clocks, TellHowLongOneHasRunOutAtTheEndOfAnEntry) {
    const DutyLogController controller = controllerOf("D 6:00 OFF 0:30 D 5:45 OFF 10:00");
    const DutyLogEntry& late = controller.log().entries()[2];
    // Driving comes to 6:00 + 5:45 = 11:45, which is 45 minutes over the 11 hours. The second
    // argument looks an hour before the entry's end, where 15 minutes are left.
    EXPECT_EQ(controller.lowestRemainingClockAtEndOfEntry(late), -45 * 60);
    EXPECT_EQ(controller.lowestRemainingClockAtEndOfEntry(late, HOUR), 15 * 60);
    // An entry is looked up by identity, so an equal copy is refused.
    EXPECT_THROW(controller.lowestRemainingClockAtEndOfEntry(DutyLogEntry(late)), platform::RangeError);
}

TEST(Days, AreSlicedAtMidnight) {
    const DutyLogController controller = controllerOf("OFF 14:00 D 30:00 SB 22:00 ON 1:00", Time(6));
    // Entries are listed with their full length, but the hours beside them are cut to the day: of
    // D 30:00 only 20:00 to 24:00 falls on the first. An entry that merely touches midnight is
    // listed on both sides, as SB 22:00 and ON 01:00 are at hour 72.
    const struct {
        const char* entries;
        int ends, onDuty, lastStarts;
    } days[] = {{"OFF 14:00 D 30:00", 24, 4, 20},
                {"D 30:00", 24, 24, 0},
                {"D 30:00 SB 22:00 ON 01:00", 24, 2, 24},
                {"SB 22:00 ON 01:00", 1, 1, 0}};
    ASSERT_EQ(controller.numDays(), 4);
    for (int day = 0; day < 4; ++day) {
        const DutyLogTimeSlice slice = controller.getTimeSlice(day * DAY, (day + 1) * DAY);
        EXPECT_EQ(textOf(slice), days[day].entries);
        EXPECT_EQ(slice.timeLastEntryEnds(), days[day].ends * HOUR) << day;
        EXPECT_EQ(slice.totalHoursOnDuty(), days[day].onDuty) << day;
        EXPECT_EQ(slice.timeLastEntryStarts(), days[day].lastStarts * HOUR) << day;
    }
    EXPECT_EQ(controller.getTimeSlice(4 * DAY, 5 * DAY).duration(), 0);
}

TEST(Days, EndingAtMidnightAddsNone) {
    EXPECT_EQ(controllerOf("OFF 0:00").numDays(), 1);
    EXPECT_EQ(controllerOf("OFF 24:00").numDays(), 1);
    // A log that starts at 24:00 lies on the second day as soon as it has any length.
    EXPECT_EQ(controllerOf("OFF 0:15", Time(24)).numDays(), 2);
}

TEST(Days, StopAQuarterHourBeforeTheEndOfTheSixteenth) {
    DutyLogController controller = controllerOf("OFF 370:00 D 1:00", Time(6));
    // The first entry ends at hour 376, and eight hours more would reach 384, the full sixteen
    // days. The entry is cut to 7:45, and the total includes the six hours before the log's start.
    controller.setDurationOfMostRecentEntry(8 * HOUR);
    EXPECT_EQ(controller.totalDuration(), Time(383, 45));
    EXPECT_TRUE(controller.isDirty());

    // Here the earlier entry alone is past the limit. What is left for the last one is negative
    // and must become zero.
    DutyLogController overlong = controllerOf("OFF 400:00 D 1:00");
    overlong.setDurationOfMostRecentEntry(2 * HOUR);
    EXPECT_EQ(overlong.mostRecentEntry()->duration, 0);
}

} // namespace

} // namespace haulcraft::hos
