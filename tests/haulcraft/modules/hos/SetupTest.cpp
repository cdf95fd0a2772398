/*
 * Drives the new-graph setup panel by touches and keys and reads the outcome from the screen: the
 * text of the four remaining clocks, which buttons are enabled, and the graph's fill. A plain
 * arrow moves a value by 15 minutes and an arrow key with SHIFT by an hour. The panel closes
 * through Go, which starts a log, through Escape, which leaves the old log as it was, or when
 * another log is loaded.
 */
#include "haulcraft/modules/hos/HOSTest.hpp"
#include "scene/Quad.hpp"

namespace haulcraft::hos {

namespace {

using scene::Align;
using SetupPanel = HOSTest;

TEST_F(SetupPanel, StartsALogWithRunningClocksByTouch) {
    tap("Setup");
    EXPECT_FALSE(isEnabled("Reset"));
    tapArrow(Align::End, 4);
    EXPECT_EQ(graph().canvasFill().width(), graph().pixelsPerGridUnit());
    EXPECT_EQ(graph().canvasFill().color(), 0x9BDB6C);

    tap(*bars()[1]);
    EXPECT_EQ(graph().canvasFill().color(), DutyLogGraph::START_FILL_COLOR);
    // Eight quarter hours take two hours from the 11:00 clock, and the longer ones follow it from
    // 14:00 to 12:00 and from 70:00 to 68:00.
    tapArrow(Align::Start, 8);
    EXPECT_EQ(remaining(), "08:00 09:00 12:00 68:00");
    tap("01:00");
    tapArrow(Align::End, 2);
    tap("Go");

    EXPECT_FALSE(shows("New Graph Setup"));
    EXPECT_EQ(session().logController().totalDuration(), Time(1, 30));
    EXPECT_TRUE(isEnabled("Save"));
    press({Key::Digit3, Key::Right});
    EXPECT_EQ(remaining(), "07:45 08:45 11:45 67:45");
}

TEST_F(SetupPanel, TheLongerClocksAreDraggedAlongButNotBelowWhatTheyWereGiven) {
    press({Key::S, Key::Tab});
    pressTimes(Key::Left, 6, SHIFT);
    EXPECT_EQ(remaining(), "02:00 11:00 08:00 70:00");
    pressTimes(Key::Right, 3, SHIFT);
    EXPECT_EQ(remaining(), "05:00 11:00 11:00 70:00");

    press({Key::Down, Key::Down, Key::Right});
    EXPECT_EQ(remaining(), "05:00 11:00 11:00 70:00");
    pressTimes(Key::Left, 2, SHIFT);
    press({Key::Up, Key::Up});
    // The third clock was itself set to 09:00, so giving three hours back to the first no longer
    // lifts it, as it did from 08:00 to 11:00 above.
    pressTimes(Key::Right, 3, SHIFT);
    EXPECT_EQ(remaining(), "08:00 11:00 09:00 70:00");

    press(Key::Backspace);
    EXPECT_EQ(remaining(), "08:00 11:00 14:00 70:00");
    EXPECT_FALSE(isEnabled("Reset"));
    press({Key::Down, Key::Left});
    EXPECT_EQ(remaining(), "07:45 11:00 09:00 70:00");
}

TEST_F(SetupPanel, AClockThatHasRunOutStaysRedWhenAnotherIsPicked) {
    const auto color = [this] { return static_cast<scene::Quad&>(*bars()[0]->background()).color(); };
    press({Key::S, Key::Down});
    pressTimes(Key::Left, 8, SHIFT);
    EXPECT_EQ(color(), 0xCC0000);
    press(Key::Down);
    EXPECT_EQ(color(), 0xCC0000);
    press(Key::Up);
    EXPECT_EQ(color(), 0xCC0000);
    // A single quarter hour back on the clock is enough to end the red.
    press(Key::Right);
    EXPECT_EQ(color(), 0xE1F7E1);
}

TEST_F(SetupPanel, KeepsTheRestOfTheScreenOut) {
    openWith(logOf("OFF 0:00", Time(10)));
    press({Key::S, Key::S, Key::N, Key::Digit3});
    // The panel must swallow this tap; the same tap explores 05:00 once Escape has closed it.
    tap(onGraph(5));
    EXPECT_TRUE(isEnabled("Reset"));
    EXPECT_FALSE(isEnabled("Save"));
    EXPECT_FALSE(shows("Clear graph?"));
    EXPECT_FALSE(graph().verticalLine().visible());

    press(Key::Escape);
    EXPECT_FALSE(shows("New Graph Setup"));
    EXPECT_EQ(log(), "OFF 00:00");
    EXPECT_EQ(explored(), "");
    tap(onGraph(5));
    EXPECT_EQ(explored(), "Day 1 05:00");
}

TEST_F(SetupPanel, GivesWayToALoadedLog) {
    press({Key::S, Key::L, Key::Digit5});
    EXPECT_FALSE(shows("New Graph Setup"));
    EXPECT_EQ(explored(), "Day 1 12:00");
    EXPECT_TRUE(isEnabled("Save"));
}

} // namespace

} // namespace haulcraft::hos
