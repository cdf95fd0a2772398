/*
 * Plays through saving, renaming, loading and deleting logs by touch and by keys, along with
 * failed writes, unreadable data and the auto-save. Tests put saves in place with store(), work
 * the lists, and check the outcome in storage with stored() as well as on screen with rows() and
 * log(). Slots count from 0 in storage but from 1 in the lists, so slot 2 appears as "3.". The
 * save list has the four slots, and the load list adds the five presets as rows 5 to 9.
 */
#include "haulcraft/modules/hos/HOSTest.hpp"
#include "haulcraft/modules/hos/ui/controls/HOSSaveListItemRenderer.hpp"
#include "haulcraft/shared/controls/SaveLoadList.hpp"
#include "platform/FailingWrites.hpp"
#include "platform/Store.hpp"

namespace haulcraft::hos {

namespace {

using testing::ElementsAre;

class SaveLoad : public HOSTest {
protected:
    // The values are positions among the buttons found in a row, so their order matters to
    // tapIcon().
    enum Icon { EDIT, DELETE };

    static void store(int slot, const std::string& name, const std::string& entries) {
        ASSERT_TRUE(HOSSave::saveSession({name, HOSSaveData::Type::USER_SAVE, logOf(entries), slot}));
    }
    static std::string stored(int slot) {
        const HOSSaveData save = HOSSave::getAllSaves().at(slot);
        // An empty slot and one whose log cannot be read both give an empty string.
        return save.log ? save.name + ": " + textOf(*save.log) : "";
    }

    std::vector<std::string> rows() const {
        std::vector<std::string> labels;
        for (const auto* row : findAll<HOSSaveListItemRenderer>())
            labels.push_back(row->item().label);
        return labels;
    }
    void tapIcon(std::string_view rowLabel, Icon icon) {
        std::vector<toolkit::Button*> icons = findAll<toolkit::Button>();
        // Buttons are searched across the whole screen, so those outside the row are removed
        // first. The row must be showing.
        std::erase_if(icons, [&](auto* button) { return !get<HOSSaveListItemRenderer>(rowLabel).contains(*button); });
        tap(*icons.at(icon));
    }
};

TEST_F(SaveLoad, ALogIsSavedRenamedLoadedAndDeletedByTouch) {
    openWith(logOf("ON 0:30 D 26:00"));
    tap("Save");
    // Opening the save list also copies the log to the clipboard, with durations in minutes: 26
    // hours are 1560.
    EXPECT_EQ(surroundings.clipboard, "<entry type=\"ON\">30</entry>\r\n<entry type=\"D\">1560</entry>\r\n");
    tap("3. Create new save...");
    EXPECT_THAT(rows(), testing::IsEmpty());
    tap("OK");
    EXPECT_EQ(stored(2), "Save 3: ON 00:30 D 26:00");

    tap("Delete");
    tap("Load");
    tapIcon("3. Save 3", EDIT);
    type("Monday");
    tap("OK");
    EXPECT_EQ(stored(2), "Monday: ON 00:30 D 26:00");

    tap("Load");
    wait(0.5);
    tap("3. Monday");
    EXPECT_TRUE(shows("Clear graph and load selected?"));
    tap("Yes");
    EXPECT_EQ(log(), "ON 00:30 D 26:00");
    // A user's save opens at its end, here 26:30 after midnight, unlike a preset, which opens on
    // its first day.
    EXPECT_EQ(explored(), "Day 2 02:30 Violation");

    tap("Load");
    wait(0.5);
    tapIcon("3. Monday", DELETE);
    EXPECT_TRUE(shows("Delete \"Monday\"?"));
    tap("Yes");
    wait(0.5);
    EXPECT_THAT(rows(), ElementsAre("1. Empty...", "2. Empty...", "3. Empty...", "4. Empty...", "Perfect Day",
                                    "8+2 Split Break", "2+8 Split Break", "8+2+8+2 Split Break", "Recap of Hours"));
    // The list is still open after the deletion, so this second tap on the button closes it.
    tap("Load");
    EXPECT_THAT(rows(), testing::IsEmpty());
    EXPECT_FALSE(get<toolkit::ToggleButton>("Load").isSelected());
}

TEST_F(SaveLoad, AQuestionAnsweredByATapLeavesTheListOpen) {
    // Tall enough for the questions' buttons to lie below the list.
    start({.screen = platform::Screen::withDiagonal(1024, 768, 10)});
    open();
    store(0, "One", "ON 1:00");
    openWith(logOf("D 2:00"));
    tap("Save");
    wait(0.3);
    tap("1. One");
    ASSERT_TRUE(shows("Overwrite \"One\"?"));
    // A tap beside the list closes it, so the test means something only if "No" lies outside the
    // list.
    ASSERT_FALSE(getText("No").getBounds(stage()).intersects(get<SaveLoadList>().getBounds(stage())));
    tap("No");
    EXPECT_EQ(rows().size(), 4) << "overwrite";
    tapIcon("1. One", DELETE);
    tap("No");
    EXPECT_EQ(rows().size(), 4) << "delete";
    EXPECT_EQ(stored(0), "One: ON 01:00");
    wait(0.2);
    tap({500, 700});
    EXPECT_TRUE(rows().empty()) << "a tap beside the list still closes it";
}

TEST_F(SaveLoad, ALogIsSavedOverwrittenAndLoadedByKeys) {
    // Right draws a first quarter hour off duty, which gives the log something to save. Enter and
    // Space do nothing yet because no row is chosen.
    press({Key::Right, Key::S, Key::Enter, Key::Space});
    EXPECT_EQ(rows().size(), 4);
    press({Key::Digit2, Key::Enter});
    EXPECT_EQ(stored(1), "Save 2: OFF 00:15");

    // Digit3 turns the drawn quarter into driving, so the overwritten save can be told from the
    // first one.
    press({Key::Digit3, Key::S, Key::Down, Key::Down, Key::Space});
    EXPECT_TRUE(shows("Overwrite \"Save 2\"?"));
    press({Key::Y, Key::Enter});
    EXPECT_EQ(stored(1), "Save 2: D 00:15");
    // Escape at the name prompt gives up the save, and the slot stays empty.
    press({Key::S, Key::Digit1, Key::Escape});
    EXPECT_EQ(stored(0), "");

    // Row 1 is an empty slot, so choosing it leaves the list open with its nine rows.
    press({Key::N, Key::L, Key::Digit1});
    EXPECT_EQ(rows().size(), 9);
    press(Key::Digit2);
    EXPECT_EQ(log(), "D 00:15");
}

// Save is disabled while nothing has been drawn from midnight and while the setup panel is open. Its key still opens
// the list in Explore; in graph editing and during setup the setup panel takes the key first.
TEST_F(SaveLoad, TheSKeyOpensTheSaveListWhereverTheSetupPanelDoesNotTakeIt) {
    press(Key::Escape);
    EXPECT_FALSE(isEnabled("Save"));
    press(Key::S);
    EXPECT_EQ(rows().size(), 4);
    // A log with nothing drawn still holds one entry of zero length.
    EXPECT_EQ(surroundings.clipboard, "<entry type=\"OFF\">0</entry>\r\n");

    press({Key::Back, Key::E, Key::S, Key::S});
    EXPECT_TRUE(shows("New Graph Setup"));
    EXPECT_THAT(rows(), testing::IsEmpty());
    EXPECT_FALSE(isEnabled("Save"));
}

TEST_F(SaveLoad, APresetOpensOnItsFirstDayAndNeverChanges) {
    press({Key::L, Key::Digit8});
    const std::string preset = log();
    EXPECT_EQ(explored(), "Day 1 00:15");
    EXPECT_TRUE(graph().verticalLine().visible());
    // The loaded log is edited before the same preset is loaded again, which shows that the edit
    // did not reach the preset itself.
    press({Key::E, Key::Delete, Key::L, Key::Digit8, Key::Y});
    EXPECT_EQ(log(), preset);
}

TEST_F(SaveLoad, LeftAndRightGoFromSaveOverLoadToInfo) {
    // The second Left has nowhere to go: the save list is the first stop and the keys do not wrap
    // around.
    press({Key::L, Key::Left, Key::Left});
    EXPECT_EQ(rows().size(), 4);
    press(Key::Right);
    EXPECT_EQ(rows().size(), 9);
    press(Key::Right);
    EXPECT_THAT(rows(), testing::IsEmpty());
    EXPECT_TRUE(showsPart("Explore"));
}

TEST_F(SaveLoad, AnAnswerAppliesToTheRowThatWasAskedAbout) {
    store(0, "One", "SB 1:00");
    store(1, "Two", "SB 2:00");
    openWith(logOf("D 5:00"));
    // Down and Digit2 arrive while the question about row 1 is open and must not redirect the
    // answer. Enter then accepts the name already there, so the save is still called "One".
    press({Key::S, Key::Digit1, Key::Down, Key::Digit2, Key::Y, Key::Enter});
    EXPECT_EQ(stored(0), "One: D 05:00");
    EXPECT_EQ(stored(1), "Two: SB 02:00");

    press({Key::L, Key::Digit2, Key::Up, Key::Digit5, Key::Left, Key::Y});
    EXPECT_EQ(log(), "SB 02:00");
    EXPECT_FALSE(shows("Yes"));
}

TEST_F(SaveLoad, AFailedWriteIsReported) {
    store(0, "One", "SB 1:00");
    // Created after store(), which needs a working write, and kept until the end of the test so
    // that the attempts below fail too.
    const platform::FailingWrites failing(HOSSave::SAVE_NAME);
    const auto expectAlert = [this] {
        EXPECT_TRUE(shows("Unable to save"));
        tap("Ok");
    };
    press({Key::Right, Key::S, Key::Digit2, Key::Enter});
    expectAlert();
    press(Key::S);
    tapIcon("1. One", EDIT);
    type("Two");
    press(Key::Enter);
    expectAlert();
    press(Key::S);
    tapIcon("1. One", DELETE);
    tap("Yes");
    expectAlert();
    EXPECT_EQ(HOSSave::numSavedSessions(), 1);
    EXPECT_EQ(stored(0), "One: SB 01:00");

    sendToBackground();
    // The failed auto-save must leave the log marked as changed, or the change would count as
    // saved.
    EXPECT_TRUE(session().logController().isDirty());
    takeErrors();
}

TEST_F(SaveLoad, KeysLeaveTheDeleteQuestionWithoutDeleting) {
    store(0, "One", "SB 1:00");
    press(Key::L);
    // Enter cancels here as well; it does not confirm. L is pressed once before the loop, so the
    // list has to survive each cancelled question.
    for (const Key key : {Key::Enter, Key::Escape, Key::Back}) {
        tapIcon("1. One", DELETE);
        EXPECT_TRUE(shows("Delete?"));
        press(key);
        EXPECT_FALSE(shows("Delete?"));
    }
    EXPECT_EQ(stored(0), "One: SB 01:00");
    // Escape was used up by the question and did not go on to open Explore.
    EXPECT_EQ(explored(), "");
}

TEST_F(SaveLoad, AnUnreadableSaveLeavesTheLogAloneAndAnotherCanBeLoadedByKeys) {
    using amf::Value;
    // Writes a named slot whose session is not a log, past HOSSave. store() then adds a good save
    // beside it.
    ASSERT_TRUE(platform::Store::open(HOSSave::SAVE_NAME)
                    .commit({{"sessions", Value::array({"junk"})}, {"names", Value::array({"Old"})}}));
    store(1, "Two", "SB 2:00");
    press(Key::Right);
    for (const Key key : {Key::Enter, Key::Escape, Key::Back}) {
        press({Key::L, Key::Digit1});
        EXPECT_TRUE(shows("Failed to load save data: no save data exists, or save is corrupted.") && shows("Close"));
        press(key);
        EXPECT_FALSE(shows("Close"));
        EXPECT_EQ(log(), "OFF 00:15");
    }
    press({Key::L, Key::Digit2});
    EXPECT_EQ(log(), "SB 02:00");
}

TEST_F(SaveLoad, AChangedLogIsAutoSavedEveryMinuteAndWhenTheWindowCloses) {
    const auto writes = [this] { return std::ranges::count(traces, "Writing auto-save..."); };
    press(Key::Right);
    wait(59);
    EXPECT_FALSE(HOSSave::autoSavedLogs());
    // Now 121 seconds have passed, enough for two rounds, yet there is one write because the log
    // did not change in between.
    wait(62);
    EXPECT_EQ(textOf(HOSSave::autoSavedLogs().value()), "OFF 00:15");
    EXPECT_EQ(writes(), 1);

    press(Key::Digit3);
    // The new status is less than a minute old, so it can only come back if closing the window
    // saves it.
    restart();
    open();
    EXPECT_EQ(log(), "D 00:15");
    EXPECT_EQ(explored(), "");
}

} // namespace

} // namespace haulcraft::hos
