/*
 * Drives Explore by taps, drags and keys and checks the moment and clocks it shows. A test seeds a
 * log, with or without a stored position, through openWith(), acts, and compares explored(), which
 * is empty outside the mode. Moments snap to quarter hours and are held within the log.
 */
#include "haulcraft/modules/hos/HOSTest.hpp"
#include "haulcraft/modules/hos/ui/buttons/DayButton.hpp"

namespace haulcraft::hos {

namespace {

using scene::Align;
using Explore = HOSTest;

constexpr int HOUR = Time::SECONDS_PER_HOUR;

/// From 06:00 on day 1 to 14:30 on day 3.
DutyLogModel threeDays() {
    // Driving fills 06:00 to 15:00 on day 1 and 06:00 to 10:00 on day 2. The expected times below
    // depend on these hours.
    return logOf("D 9:00 ON 1:00 OFF 14:00 D 4:00 OFF 28:30", Time(6));
}

TEST_F(Explore, FollowsAFingerToTheQuarterHourButNotPastTheEnd) {
    openWith(threeDays());
    tap(onGraph(15));
    EXPECT_EQ(explored(), "");
    tap(onGraph(0.01));
    EXPECT_EQ(explored(), "Day 3 00:00");
    drag(onGraph(2), onGraph(7.15));
    EXPECT_EQ(explored(), "Day 3 07:15");
    tap(onGraph(14.4));
    tapArrow(Align::End, 3);
    EXPECT_EQ(explored(), "Day 3 14:30");

    tap("Day 2");
    EXPECT_EQ(explored(), "Day 2 00:15");
    tap(onGraph(8.05));
    // Hour 8.05 snaps to 08:00, two hours into the second drive. The 14 hours off have renewed the
    // first three clocks, while the last still counts day 1: 70 - (9 + 1 + 2) = 58.
    EXPECT_EQ(remaining(), "06:00 09:00 12:00 58:00");
    tap("EDIT GRAPH");
    EXPECT_EQ(dayTabs().selectedIndex(), 2);
    tap("Day 1");
    EXPECT_EQ(explored(), "Day 1 12:00");
}

TEST_F(Explore, RollsOverMidnightByKeys) {
    // 47.75 hours is 23:45 on day 2. Midnight reads 24:00 when reached from the left and 00:00
    // from the right. Shift goes to a quarter past the start of the next day over, which is 06:15
    // on day 1 because the log begins at 06:00.
    openWith(threeDays(), 47.75 * HOUR);
    const struct {
        Key key;
        bool shift;
        const char* moment;
    } steps[] = {{Key::Right, false, "Day 2 24:00"}, {Key::Right, false, "Day 3 00:15"},
                 {Key::Right, true, "Day 3 00:15"},  {Key::Left, false, "Day 3 00:00"},
                 {Key::Left, false, "Day 2 23:45"},  {Key::Left, true, "Day 1 06:15"},
                 {Key::Right, true, "Day 2 00:15"},  {Key::Right, true, "Day 3 00:15"}};
    for (const auto& [key, shift, moment] : steps) {
        press(key, {.shift = shift});
        EXPECT_EQ(explored(), moment);
        EXPECT_EQ(dayTabs().selectedIndex(), session().currentlyDisplayedDayIndex());
    }

    openWith(threeDays(), 0);
    press(Key::Left);
    EXPECT_EQ(explored(), "Day 1 00:00");
    EXPECT_EQ(remaining(), "08:00 11:00 14:00 70:00");
}

TEST_F(Explore, NamesAViolationOnlyWhileDriving) {
    // At 13:45 the driver is 7:45 into the drive, so one step completes eight hours. Four more
    // reach its end at 15:00; the quarter after that is on duty.
    openWith(threeDays(), 13.75 * HOUR);
    EXPECT_FALSE(shows("Violation"));
    press(Key::Right);
    EXPECT_TRUE(shows("Violation"));
    pressTimes(Key::Right, 4);
    EXPECT_TRUE(shows("Violation"));
    press(Key::Right);
    EXPECT_FALSE(shows("Violation"));
    EXPECT_EQ(bars()[0]->text(), "00:00");
}

TEST_F(Explore, EscapeOpensItAndThenClosesTheModule) {
    openWith(logOf("D 3:00"));
    press(Key::Escape);
    EXPECT_EQ(explored(), "Day 1 03:00");
    press(Key::Escape);
    EXPECT_FALSE(isOpen());
}

TEST_F(Explore, ReopensWhereTheUserWasLooking) {
    openWith(threeDays());
    tap("Day 2");
    tap(onGraph(7.25));
    press(Key::H);
    open();
    EXPECT_EQ(explored(), "Day 2 07:15");
    press(Key::Right);
    restart();
    open();
    EXPECT_EQ(explored(), "Day 2 07:30");

    press({Key::E, Key::H});
    open();
    EXPECT_EQ(explored(), "");
}

TEST_F(Explore, AStoredPositionIsKeptWithinTheLog) {
    const std::pair<double, const char*> cases[] = {
        {24 * HOUR, "Day 2 00:00"}, {48 * HOUR, "Day 2 24:00"}, {1e12, "Day 2 24:00"}};
    for (const auto& [stored, moment] : cases) {
        openWith(logOf("OFF 48:00"), stored);
        EXPECT_EQ(explored(), moment);
    }
}

TEST_F(Explore, TheSelectedTabStaysInView) {
    // Escape starts at the end, on day 16, so 15 steps back reach day 1 and 15 forward return.
    openWith(logOf(repeated("OFF 24:00", 16)));
    press(Key::Escape);
    for (const Key key : {Key::Left, Key::Right}) {
        for (int i = 0; i < 15; ++i) {
            press(key, SHIFT);
            wait(0.4);
            const DayButton& tab = *dayTabs().tabs().at(session().currentlyDisplayedDayIndex());
            EXPECT_TRUE(tab.isSelected());
            EXPECT_NEAR(driver::unclippedExtentOf(tab).width, 128, 0.01) << explored();
        }
    }
}

TEST_F(Explore, TheFirstDayOfALogThatStartsAtItsEndCanBeShown) {
    openWith(logOf("D 2:00", Time(24)));
    press(Key::Escape);
    tap("Day 1");
    EXPECT_EQ(explored(), "Day 1 24:00");
}

} // namespace

} // namespace haulcraft::hos
