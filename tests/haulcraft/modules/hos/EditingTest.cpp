/*
 * Works the whole screen as a user would, by touch and keys, and reads back the log, the texts
 * shown and the drawn bars. The Editing tests change a log through arrows, buttons and shortcuts,
 * up to its limits and with a question open on top. The Graph tests open a log and check where its
 * bars lie and which parts of the driving are red. Positions are compared in hours by dividing by
 * the width of one grid unit.
 */
#include "haulcraft/modules/hos/HOSTest.hpp"
#include "haulcraft/modules/hos/ui/buttons/DayButton.hpp"
#include "haulcraft/modules/hos/ui/buttons/DutyStatusToggleButton.hpp"

namespace haulcraft::hos {

namespace {

using scene::Align;

class Editing : public HOSTest {
protected:
    // Names come in this fixed order, each followed by a blank, so expected strings end in a blank
    // too.
    std::string enabledButtons() const {
        std::string names;
        for (const char* name : {"Save", "Setup", "Delete", "Set"})
            names += isEnabled(name) ? std::string(name) + " " : "";
        return names;
    }

    std::vector<std::string> tabTimes() const {
        std::vector<std::string> times;
        for (const auto& tab : dayTabs().tabs())
            times.push_back(tab->label());
        return times;
    }
};

TEST_F(Editing, TheFirstOpeningLooksAsAfterNew) {
    const auto first = visibleTexts();
    EXPECT_THAT(first, testing::IsSupersetOf({"Clockbook", "Day 1", "Off-duty"}));
    EXPECT_EQ(enabledButtons(), "Setup ");
    // On an empty log these are the full limits of the four clocks.
    EXPECT_EQ(remaining(), "08:00 11:00 14:00 70:00");
    tap("New");
    EXPECT_EQ(visibleTexts(), first);
}

TEST_F(Editing, ALogIsDrawnAndTakenBackByTouch) {
    // Each tap moves the end by a quarter hour: three forward and one back leave 00:30.
    tapArrow(Align::End, 3);
    tapArrow(Align::Start);
    EXPECT_EQ(enabledButtons(), "Save Delete Set ");
    tap("Set");
    // The new entry has no length yet, so it cannot be set in its turn.
    EXPECT_EQ(enabledButtons(), "Save Delete ");
    tap("Duty Status");
    tap("Duty Status");
    tapArrow(Align::End, 4);
    EXPECT_EQ(log(), "OFF 00:30 D 01:00");
    // The half hour of rest at the start uses up nothing; only the hour of driving is taken from
    // each clock.
    EXPECT_EQ(remaining(), "07:00 10:00 13:00 69:00");
    EXPECT_TRUE(shows("Driving"));

    // Deleting makes the entry before it the current one, so the arrow now takes OFF from 00:30 to
    // 00:45. Deleting the only entry leaves an empty one, and Setup is open again.
    tap("Delete");
    EXPECT_TRUE(shows("Off-duty"));
    tapArrow(Align::End);
    EXPECT_EQ(log(), "OFF 00:45");
    tap("Delete");
    EXPECT_EQ(log(), "OFF 00:00");
    EXPECT_EQ(enabledButtons(), "Setup ");
}

TEST_F(Editing, ALogIsDrawnAndTakenBackByKeys) {
    // The second Enter meets an entry without length and leaves no trace in the log.
    press({Key::Up, Key::Right, Key::Enter, Key::Enter, Key::Digit3});
    keyDown(Key::Shift, SHIFT);
    // With Shift an arrow key moves a whole hour, without it a quarter: two hours less 0:15 are
    // the 01:45 below.
    pressTimes(Key::Right, 2, SHIFT);
    keyUp(Key::Shift);
    press({Key::Left, Key::Space, Key::D, Key::Down, Key::Down, Key::Right});
    EXPECT_EQ(log(), "ON 00:15 D 01:45 SB 00:15");
    press({Key::Backspace, Key::Delete});
    EXPECT_EQ(log(), "ON 00:15");
}

TEST_F(Editing, ShiftReleasedInExploreDoesNotStayHeld) {
    keyDown(Key::Shift, SHIFT);
    press(Key::Escape, SHIFT);
    // Shift is let go after Escape has left editing. If that release were missed, the arrow below
    // would add an hour instead of 0:15.
    keyUp(Key::Shift);
    press({Key::E, Key::Right});
    EXPECT_EQ(log(), "OFF 00:15");
}

TEST_F(Editing, AHeldArrowRepeatsUpTo36HoursAndOnlyWhileItShows) {
    const scene::Rect arrows = driver::extentOf(get<TimeArrows>());
    const scene::Point more{arrows.right() - 20, arrows.center().y};
    touchDown(more);
    wait(1);
    // The finger is still down when the arrows go away, so the repeating has to stop by itself.
    press(Key::Escape);
    const std::string drawn = log();
    wait(1);
    EXPECT_EQ(log(), drawn);
    touchUp(more);

    press(Key::E);
    touchDown(more);
    // Long enough for the repeating to run into the limit of 36:00 for one entry.
    wait(12);
    touchUp(more);
    EXPECT_EQ(log(), "OFF 36:00");
}

TEST_F(Editing, TheTabsFollowTheLastEntryOverMidnightAndBack) {
    openWith(logOf("OFF 20:00 SB 4:00"));
    // The log ends exactly at midnight, so one more quarter hour opens the second day.
    press(Key::Right);
    EXPECT_EQ(session().currentlyDisplayedDayIndex(), 1);
    EXPECT_EQ(dayTabs().selectedIndex(), 1);
    // Tabs show the day's time on duty. Once the entry of 4:15 counts as driving, 4:00 lies before
    // midnight and 0:15 after it.
    press(Key::Digit3);
    EXPECT_THAT(tabTimes(), testing::ElementsAre("04:00", "00:15"));

    press(Key::Left);
    EXPECT_THAT(tabTimes(), testing::ElementsAre("04:00"));
    EXPECT_EQ(session().currentlyDisplayedDayIndex(), 0);
    EXPECT_EQ(explored(), "");
}

TEST_F(Editing, TheSixteenthDayIsTheLast) {
    openWith(logOf(repeated("ON 24:00", 15) + "OFF 22:00"));
    EXPECT_TRUE(isEnabled("Set"));
    // The log stands at 382:00 and ten steps would bring 384:30, so the last ones have no effect.
    // At the limit there is no room for another entry either, hence the disabled Set.
    pressTimes(Key::Right, 10);
    EXPECT_EQ(session().logController().totalDuration(), Time(383, 45));
    EXPECT_FALSE(isEnabled("Set"));
    press(Key::Left);
    EXPECT_EQ(session().logController().totalDuration(), Time(383, 30));

    const auto& tabs = dayTabs().tabs();
    ASSERT_EQ(tabs.size(), 16);
    EXPECT_EQ(tabs[0]->label(), "24:00");
    // On the sixteenth day the eight-day clock reaches back to the ninth, index 8, so the colour
    // changes between these two tabs.
    EXPECT_EQ(tabs[7]->fillBar().color(), HOSConstants::LIGHT_GREY);
    EXPECT_EQ(tabs[8]->fillBar().color(), HOSConstants::LIGHT_GREEN);
    EXPECT_EQ(tabs[15]->fillBar().color(), HOSConstants::DEFAULT_BAR_COLOR);
    EXPECT_EQ(tabs[15]->fillBar().width(), 126);
}

TEST_F(Editing, ShowingALongLoadedEntryDoesNotShortenIt) {
    openWith(logOf("OFF 48:00 D 1:00"));
    // The entry that becomes current is longer than the 36 hours that the arrows allow, and
    // showing it must not cut it down.
    tap("Delete");
    EXPECT_EQ(log(), "OFF 48:00");
}

TEST_F(Editing, NewAsksOnlyWhenThereIsSomethingToLose) {
    // A quarter hour off duty is dropped without a question.
    press({Key::Right, Key::N});
    EXPECT_EQ(log(), "OFF 00:00");

    openWith(logOf("D 50:00"));
    for (const Key refusal : {Key::N, Key::Escape, Key::Enter}) {
        press(Key::N);
        EXPECT_TRUE(shows("Clear graph?"));
        // The first three keys would edit the log if they got past the question. Enter counts as a
        // refusal, so only Y clears the graph.
        press({Key::Backspace, Key::Digit1, Key::Left, refusal});
        EXPECT_EQ(log(), "D 50:00");
    }
    press({Key::N, Key::Y});
    EXPECT_EQ(log(), "OFF 00:00");
    EXPECT_EQ(dayTabs().tabs().size(), 1);
    EXPECT_EQ(explored(), "");
}

TEST_F(Editing, KeysBeneathAQuestionWaitForItsAnswer) {
    openWith(logOf("D 5:00"));
    press(Key::Escape);
    const std::string moment = explored();
    // The first N opens the question and the other keys must stop at it, leaving the screen open
    // and the explored moment where it was.
    press({Key::N, Key::S, Key::Digit1, Key::L, Key::Right, Key::E, Key::H});
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(explored(), moment);
    EXPECT_FALSE(showsPart("Create new save"));
    press(Key::Y);
    EXPECT_EQ(log(), "OFF 00:00");

    openWith(logOf("OFF 0:00", Time(10)));
    press({Key::S, Key::L, Key::Digit5, Key::G});
    EXPECT_TRUE(shows("New Graph Setup"));
    EXPECT_TRUE(shows("Clear graph and load selected?"));
}

using Graph = HOSTest;

TEST_F(Graph, EveryBarLiesAtItsTimeAndTheDaysEndCanBeTouched) {
    // 48 pairs of quarter hours fill the day exactly, giving 96 bars. No break interrupts them, so
    // the eight hours run out at 08:00, and the remaining 16 hours hold two late drives each, 32
    // in all.
    openWith(logOf(repeated("D 0:15 ON 0:15", 48)));
    const double quarter = graph().pixelsPerGridUnit() / 4;
    ASSERT_EQ(graph().bars().size(), 96);
    for (int i = 0; i < 95; ++i) {
        EXPECT_NEAR(graph().bars()[i]->x(), i * quarter, 1) << i;
        EXPECT_NEAR(graph().bars()[i]->bounds().right(), (i + 1) * quarter, 1) << i;
    }
    // Every drive from 08:00 on is late.
    ASSERT_EQ(graph().redBars().size(), 32);
    EXPECT_NEAR(graph().redBars().back()->width(), quarter, 1);

    // A touch just before midnight is taken to the day's end, and reads 24:00 of this day, not
    // 00:00 of the next.
    tap(onGraph(23.95));
    EXPECT_EQ(explored(), "Day 1 24:00");
}

TEST_F(Graph, DrivingIsRedFromWhereAClockRanOut) {
    // Measures the first red bar in the coordinates of the ordinary bars' parent and turns its
    // edges into hours of the day.
    const auto redHours = [this] {
        const scene::Rect red = graph().redBars().at(0)->getBounds(*graph().bars()[0]->parent());
        return std::pair(red.x / graph().pixelsPerGridUnit(), red.right() / graph().pixelsPerGridUnit());
    };
    // The drives add up to exactly 11 hours at 17:30, which is still allowed. Three more quarter
    // hours are red, from 17.5 to 18.25, until the entry is no longer driving.
    openWith(logOf("D 6:00 OFF 0:30 D 5:00", Time(6)));
    EXPECT_THAT(graph().redBars(), testing::IsEmpty());
    EXPECT_EQ(graph().canvasFill().width(), 6 * graph().pixelsPerGridUnit());
    pressTimes(Key::Right, 3);
    EXPECT_EQ(redHours(), std::pair(17.5, 18.25));
    press(Key::Digit4);
    EXPECT_THAT(graph().redBars(), testing::IsEmpty());

    // Over midnight: each day shows its own share.
    openWith(logOf("D 12:00", Time(14)));
    // Eight hours without a break end at 22:00, so the red runs from there to 02:00. The second
    // day is on show and has only the two hours after midnight, though the label gives the entry's
    // full length.
    EXPECT_EQ(redHours(), std::pair(0.0, 2.0));
    EXPECT_EQ(graph().canvasFill().width(), 0);
    EXPECT_TRUE(shows("12:00"));
    tap("Day 1");
    EXPECT_EQ(redHours().first, 22);
}

// The fill before the log's start has the arrow's colour, so an arrow that reached into it would vanish.
TEST_F(Graph, TheArrowOfAShortFirstEntryStaysClearOfTheTimeBeforeTheStart) {
    for (const char* entries : {"OFF 0:00", "OFF 0:15"}) {
        openWith(logOf(entries, Time(10)));
        const scene::Rect fill = graph().canvasFill().bounds();
        EXPECT_TRUE(graph().arrow().visible());
        EXPECT_GE(graph().arrow().x(), fill.right()) << entries;
    }
}

// The ready-made logs are the examples of legal driving: not one of their bars may show red on any day.
TEST_F(Graph, NoPresetShowsRedOnAnyDay) {
    for (const Key row : {Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9}) {
        press({Key::L, row});
        // The question comes only if the log before has something to lose, so it is answered only
        // when it shows.
        if (shows("Clear graph and load selected?"))
            press(Key::Y);
        const int lastDay = session().logController().lastDayIndex();
        for (int day = 0; day <= lastDay; ++day) {
            // Loading starts at the first day, and each Shift with Right at the end of the loop
            // must have moved on by one; otherwise some day would go unchecked.
            ASSERT_EQ(session().currentlyDisplayedDayIndex(), day);
            EXPECT_FALSE(graph().bars().empty());
            EXPECT_THAT(graph().redBars(), testing::IsEmpty()) << log() << ", day " << day + 1;
            press(Key::Right, SHIFT);
        }
    }
    // The last preset fills the log to its limit, so the loop has gone through all sixteen days.
    EXPECT_EQ(session().logController().totalDuration(), Time(383, 45));
}

TEST_F(Graph, TheActiveBarIsHighlightedOnlyWhileEditing) {
    openWith(logOf("OFF 5:00 SB 3:15"));
    // Escape goes over to exploring and E back to editing, so both states are seen on the same
    // log. The length label and the vertical line must take turns.
    for (const Key key : {Key::Escape, Key::E}) {
        press(key);
        const bool editing = key == Key::E;
        EXPECT_EQ(graph().activeBar()->color(), editing ? HOSGlobals::activeBarColor : HOSGlobals::barColor);
        EXPECT_EQ(shows("03:15"), editing);
        EXPECT_EQ(graph().verticalLine().visible(), !editing);
    }
}

} // namespace

} // namespace haulcraft::hos
