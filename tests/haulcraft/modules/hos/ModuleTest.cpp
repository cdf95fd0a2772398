/*
 * Checks the module as a whole: the events of its session, what closing leaves behind, how it
 * copes with a missing presets file, and whether its modes fit the screen. The tests work through
 * the fixture's keys and taps, and compare counts or texts taken before and after. Several walk
 * through a list of states, reopening the module or carrying on from the state before.
 */
#include "haulcraft/modules/hos/HOSTest.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "scene/Engine.hpp"
#include "toolkit/Theme.hpp"

namespace haulcraft::hos {

namespace {

using HOSModuleTest = HOSTest;

TEST_F(HOSModuleTest, TheSessionAnnouncesALoadInOrder) {
    std::string heard;
    for (const auto type : {DutyLogEvent::RESET, DutyLogEvent::DAY_CHANGED, DutyLogEvent::LOG_LOADED}) {
        // The type is captured by value because the loop variable is gone by the time the event
        // arrives.
        session().addEventListener(type, &session(), [&, type](const DutyLogEvent& event) {
            heard += std::string(type.name) + std::to_string(event.dayIndex) + " ";
        });
    }
    session().addEventListener(ClockRefreshEvent::CLOCKS_REFRESHED, &session(), [&] { heard += "clocks "; });
    session().loadLog(logOf("OFF 50:00"));
    session().stepDayForward();
    // 50 hours end two hours into day 3, hence index 2. Stepping forward from this last day adds
    // no further event.
    EXPECT_EQ(heard, "reset0 dayChanged2 dayChanged2 clocks logLoaded2 ");
    // The listeners write to a local string, so the session has to close while that string still
    // exists.
    close();
}

TEST_F(HOSModuleTest, ClosingLeavesNothingBehindWhateverWasOpen) {
    const auto leftovers = [this] {
        return std::tuple(stage().numChildren(), root().numChildren(), stage().listenerCount(),
                          SharedKeyboardController::instance().listenerCount(), engine().clock().size());
    };
    const auto defaultButton = [] { return toolkit::Theme::styleEntry<toolkit::Button>().defaultFunction(); };
    close();
    // SetUp() has already opened the module once, so whatever a first opening creates for good is
    // part of this baseline.
    const auto before = leftovers();
    const auto baseLook = defaultButton();
    EXPECT_TRUE(baseLook);

    const std::initializer_list<Key> states[] = {{Key::S},
                                                 {Key::Escape},
                                                 {Key::I},
                                                 {Key::Right, Key::Right, Key::N},
                                                 {Key::Right, Key::S, Key::Digit1},
                                                 {Key::Right, Key::Right, Key::L, Key::Digit5}};
    for (const auto& keys : states) {
        open();
        openWith(logOf("OFF 0:00"));
        // The module restyles buttons while it is open. Without this check, the comparison after
        // closing would also pass if the style had not changed at all.
        EXPECT_NE(defaultButton(), baseLook);
        press(keys);
        close();
        EXPECT_EQ(leftovers(), before);
        EXPECT_EQ(defaultButton(), baseLook);
    }
}

TEST_F(HOSModuleTest, ClosingBeforeThePresetsAreReadBuildsNothing) {
    restart();
    // Sent straight to the stage with no step() before close(), so the module is active but its
    // session is not built yet. The step() after closing gives a late result the chance to arrive.
    stage().dispatchEvent(scene::KeyboardEvent::KEY_DOWN, {.keyCode = Key::H});
    ASSERT_TRUE(isOpen());
    close();
    step();
    EXPECT_FALSE(shows("Clockbook"));
}

TEST_F(HOSModuleTest, RunsWithoutItsPresetsFile) {
    start({.files = {{"HOSPresets.xml", std::nullopt}}});
    open();
    EXPECT_TRUE(shows("Error") && showsPart("HOSPresets.xml"));
    tap("Ok");
    press(Key::L);
    EXPECT_FALSE(shows("Load") || shows("1. Empty..."));
    press({Key::Right, Key::S, Key::Digit1, Key::Enter, Key::L});
    EXPECT_TRUE(shows("Load") && shows("1. Save 1"));
}

TEST_F(HOSModuleTest, TheInformationScreenReturnsToTheSameMode) {
    openWith(logOf("D 5:00"), 3600);
    tap("Info");
    EXPECT_TRUE(showsPart("Explore"));
    // This tap just dismisses the screen: the position stays at 01:00, the 3600 seconds stored
    // above. The same tap moves it to 03:00 once the screen is gone.
    tap(onGraph(3));
    EXPECT_FALSE(showsPart("Explore"));
    EXPECT_EQ(explored(), "Day 1 01:00");

    press({Key::I, Key::Escape, Key::Digit1, Key::Right});
    EXPECT_EQ(log(), "D 05:00");
    tap(onGraph(3));
    EXPECT_EQ(explored(), "Day 1 03:00");
}

TEST_F(HOSModuleTest, EveryModeFitsEveryScreenAndThenDrawsNothing) {
    onEveryScreen([this] {
        open();
        openWith(logOf("OFF 0:00"));
        EXPECT_EQ(graph().scaleX(), 1);
        EXPECT_EQ(bars().front()->x(), bars().back()->x());
        // The stops build on one another: Digit9 picks the ninth row of the load list that L has
        // opened, the last preset after four save slots.
        const std::initializer_list<Key> stops[] = {{}, {Key::S}, {Key::L}, {Key::Digit9}, {Key::E}};
        for (const auto& keys : stops) {
            press(keys);
            wait(2);
            EXPECT_THAT(illFittingTexts(), testing::IsEmpty());
            // Discards the changes made while settling, so that the next check covers just the
            // idle second.
            stage().takeChanged();
            wait(1);
            EXPECT_FALSE(stage().takeChanged());
        }
        openWith(logOf("D 12:00"), 11 * Time::SECONDS_PER_HOUR);
        EXPECT_LE(driver::extentOf(get<toolkit::Label>("Violation")).bottom(), stage().stageHeight());
    });
}

} // namespace

} // namespace haulcraft::hos
