/*
 * Plays a user who saves, renames, deletes, inspects and replays drives through the save, replay
 * and lesson lists, by keys and taps. Helpers record a drive and store it in a slot; the tests
 * then compare the row labels on stage, the names in the save store and the state of the session.
 * Slots count from 0, but labels and digit keys from 1. A second fixture builds on the first to
 * work the buttons of a running replay. A successful save ends the drive, so saving again takes a
 * new one.
 */
#include "ParkingTest.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ui/controls/ParkingSaveListItemRenderer.hpp"
#include "haulcraft/modules/parking/ui/controls/ParkingSaveLoadList.hpp"
#include "haulcraft/modules/parking/ui/controls/ReplayProgressBar.hpp"
#include "haulcraft/modules/parking/ui/screens/RecordingInfoScreen.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "platform/FailingWrites.hpp"
#include "toolkit/ToggleButton.hpp"

namespace haulcraft::parking {
namespace {

using testing::ElementsAre;

class ReplayLists : public ParkingTest {
protected:
    // The first two values double as indexes into a row's buttons; INFO does not, because import
    // and export buttons may come before it.
    enum Icon { EDIT, DELETE, INFO };

    void SetUp() override { openParking(); }

    /// Drives forward a little and stops there, still in the drive.
    void drive(int frames = 30) {
        startDrive();
        hold(Key::Up, frames);
        keyUp(Key::Up);
    }
    /// Drives and saves the drive into that slot of the save list under that name.
    void saveDrive(int slot, std::string_view name) {
        drive();
        // The digit keys' codes run on from `Digit1`, so slot 2 gives `Digit3`. The list has seven
        // rows, which limits `slot` to 0 through 6.
        press({Key::S, static_cast<Key>(static_cast<int>(Key::Digit1) + slot)});
        if (shows("Overwrite?"))
            press(Key::Y);
        type(name);
        press(Key::Enter);
    }

    std::vector<std::string> rows() const {
        std::vector<std::string> labels;
        for (const auto* row : findAll<ParkingSaveListItemRenderer>())
            labels.push_back(row->item().label);
        return labels;
    }
    std::string stored(int slot) const {
        // An empty result has three causes: a slot past the end, one without a user save, and a
        // user save without a name. Tests that must tell the last apart look at the row label as
        // well.
        const std::vector<SaveData> slots = ParkingSave::getSavedRecordings();
        return slot < std::ssize(slots) && slots[slot].type == SaveType::USER_SAVE ? slots[slot].name : "";
    }
    void tapIcon(std::string_view rowLabel, Icon icon) {
        std::vector<toolkit::Button*> icons = findAll<toolkit::Button>();
        std::erase_if(icons,
                      [&](auto* button) { return !get<ParkingSaveListItemRenderer>(rowLabel).contains(*button); });
        // Info comes last, after the file buttons of a build that has them.
        tap(icon == INFO ? *icons.back() : *icons.at(icon));
    }
    bool isDriving() const { return !session().isBeingSetUp() && !session().isReplayActive(); }
    bool isToggled(std::string_view label) const { return get<toolkit::ToggleButton>(label).isSelected(); }
};

TEST_F(ReplayLists, ADriveSavedIntoTheThirdSlotIsListedThereAndEndsTheDrive) {
    press(Key::R);
    EXPECT_THAT(rows(), ElementsAre("1. Empty...", "2. Empty...", "3. Empty...", "4. Empty...", "5. Empty...",
                                    "6. Empty...", "7. Empty..."));
    press(Key::Digit2);
    EXPECT_FALSE(session().isReplayActive());
    press(Key::R);

    drive();
    press({Key::S, Key::Digit3});
    EXPECT_TRUE(shows("Please enter a name for your save file."));
    // The truck is brought to a stop while the name is being asked for.
    EXPECT_EQ(tractor().currentSpeed(), 0);
    type("Dock 4");
    press(Key::Enter);
    EXPECT_EQ(stored(2), "Dock 4");
    EXPECT_FALSE(isDriving());
    EXPECT_FALSE(hasCrashed());

    press(Key::R);
    EXPECT_THAT(rows(), ElementsAre("1. Empty...", "2. Empty...", "3. Dock 4", "4. Empty...", "5. Empty...",
                                    "6. Empty...", "7. Empty..."));
    EXPECT_TRUE(isToggled("Replays"));
    press(Key::R);
    EXPECT_FALSE(isToggled("Replays"));
    drive();
    press(Key::S);
    EXPECT_THAT(rows(), ElementsAre("1. Save new recording...", "2. Save new recording...", "3. Dock 4",
                                    "4. Save new recording...", "5. Save new recording...", "6. Save new recording...",
                                    "7. Save new recording..."));
}

TEST_F(ReplayLists, AnEmptySlotSuggestsItsNumberAndCancelGoesOnDriving) {
    drive();
    tap("Save Replay");
    tap("2. Save new recording...");
    EXPECT_TRUE(shows("Recording 2"));
    tap("Cancel");
    EXPECT_TRUE(isDriving());
    EXPECT_EQ(stored(1), "");
    hold(Key::Up, 10);
    EXPECT_NE(tractor().currentSpeed(), 0);
}

TEST_F(ReplayLists, ADriveSavedWithoutANameIsListedByItsNumberAlone) {
    drive();
    press({Key::S, Key::Digit3});
    // One Backspace clears the whole suggested name, `Recording 3`, and Enter accepts the empty
    // field.
    press({Key::Backspace, Key::Enter});
    EXPECT_EQ(stored(2), "");
    press(Key::R);
    // This tells a nameless save from a free slot, which would read `3. Empty...`; `stored` gives
    // an empty string in both cases.
    EXPECT_EQ(rows().at(2), "3. ");
    press(Key::Escape);

    restart();
    enterParking();
    press(Key::R);
    EXPECT_EQ(rows().at(2), "3. ") << "as read back from the store";
    tapIcon("3. ", EDIT);
    type("Named");
    tap("OK");
    EXPECT_EQ(rows().at(2), "3. Named");
}

TEST_F(ReplayLists, OverwritingAsksFirstAndTheAnswerAppliesToTheRowAskedAbout) {
    saveDrive(0, "One");
    saveDrive(1, "Two");
    drive();
    press({Key::S, Key::Digit1});
    EXPECT_TRUE(shows("Overwrite \"One\"?"));
    press(Key::N);
    EXPECT_EQ(rows().size(), 7);
    // Digit1 asks about the first row again. The arrows and Digit2 come while the question is up
    // and must not move it to the second row, so Y overwrites slot 0.
    press({Key::Digit1, Key::Down, Key::Down, Key::Digit2, Key::Y});
    EXPECT_TRUE(shows("One"));
    type("Three");
    press(Key::Enter);
    EXPECT_EQ(stored(0), "Three");
    EXPECT_EQ(stored(1), "Two");
}

TEST_F(ReplayLists, ARenameReopensTheListItWasMadeIn) {
    saveDrive(0, "One");
    for (const Key list : {Key::S, Key::R}) {
        if (list == Key::S)
            drive();
        press(list);
        // The second row is free, so its label is `2. Save new recording...` in the save list and
        // `2. Empty...` in the replay list. Finding it unchanged after the rename proves that the
        // same list came back.
        const std::string before = rows().at(1);
        tapIcon("1. " + stored(0), EDIT);
        type(list == Key::S ? "Saved" : "Replayed");
        tap("OK");
        EXPECT_THAT(rows(), ElementsAre(testing::StartsWith("1. "), before, testing::_, testing::_, testing::_,
                                        testing::_, testing::_));
        EXPECT_EQ(stored(0), list == Key::S ? "Saved" : "Replayed");
        if (list == Key::R) {
            EXPECT_TRUE(isToggled("Replays"));
        }
        press({Key::Back, Key::Escape});
    }
}

TEST_F(ReplayLists, DeletingAsksByTouchAloneAndShowsTheReplayList) {
    saveDrive(0, "One");
    saveDrive(1, "Two");
    drive();
    press(Key::S);
    for (const Key key : {Key::Escape, Key::Back}) {
        tapIcon("2. Two", DELETE);
        EXPECT_TRUE(shows("Delete \"Two\"?"));
        // Enter, Y, a digit and an arrow leave this question standing, though Y does answer the
        // overwrite question. Escape and Back take it away without deleting.
        press({Key::Enter, Key::Y, Key::Digit1, Key::Down});
        EXPECT_TRUE(shows("Delete?"));
        EXPECT_TRUE(isDriving());
        press(key);
        EXPECT_FALSE(shows("Delete?"));
    }
    EXPECT_EQ(stored(1), "Two");
    tapIcon("2. Two", DELETE);
    tap("Yes");
    EXPECT_EQ(stored(1), "");
    EXPECT_EQ(stored(0), "One");
    // The free rows now read `Empty...`, so this is the replay list although the save list was
    // open before. The deleted slot stays in place as a free row.
    EXPECT_THAT(rows(), ElementsAre("1. One", "2. Empty...", "3. Empty...", "4. Empty...", "5. Empty...", "6. Empty...",
                                    "7. Empty..."));
}

TEST_F(ReplayLists, AQuestionAnsweredByATapLeavesTheListOpen) {
    // Tall enough for the questions' buttons to lie below the list.
    start({.screen = platform::Screen::withDiagonal(1024, 768, 10)});
    enterParking();
    saveDrive(0, "One");
    drive();
    press(Key::S);
    wait(0.3);
    tap("1. One");
    // The tap on No must land outside the list; otherwise the test could not show that answering a
    // question is not also taken as a tap beside the list.
    ASSERT_FALSE(getText("No").getBounds(stage()).intersects(get<ParkingSaveLoadList>().getBounds(stage())));
    tap("No");
    EXPECT_EQ(rows().size(), 7) << "overwrite";
    tapIcon("1. One", DELETE);
    tap("No");
    EXPECT_EQ(rows().size(), 7) << "delete";
    tapIcon("1. One", EDIT);
    tap("Cancel");
    EXPECT_EQ(rows().size(), 7) << "rename";
    EXPECT_EQ(stored(0), "One");
    wait(0.2);
    tap({500, 700});
    EXPECT_TRUE(rows().empty()) << "a tap beside the list still closes it";
}

TEST_F(ReplayLists, AFailedWriteIsReportedAndTheDriveCanBeSavedAgain) {
    saveDrive(0, "One");
    const auto expectAlert = [this] {
        EXPECT_TRUE(shows("Unable to save") && shows("Error"));
        tap("Ok");
    };
    {
        // Writes to the save store fail until this block ends, so the attempts to save, rename and
        // delete each report an error and change nothing. The same save works right after the
        // block because the failed one did not end the drive.
        const platform::FailingWrites failing(ParkingSave::SAVE_NAME);
        drive();
        press({Key::S, Key::Digit2, Key::Enter});
        expectAlert();
        EXPECT_TRUE(isDriving());
        press(Key::S);
        tapIcon("1. One", EDIT);
        type("Renamed");
        press(Key::Enter);
        expectAlert();
        tapIcon("1. One", DELETE);
        tap("Yes");
        expectAlert();
    }
    EXPECT_EQ(stored(0), "One");
    EXPECT_EQ(stored(1), "");
    press({Key::S, Key::Digit2, Key::Enter});
    EXPECT_EQ(stored(1), "Recording 2");
    takeErrors();
}

TEST_F(ReplayLists, TheInformationSheetShowsNamesAsTypedAndATapLeavesTheListOpen) {
    // Markup and a percent sign in the name show whether the sheet prints it as plain text instead
    // of interpreting it.
    saveDrive(0, "<b>%t");
    press(Key::R);
    tapIcon("1. <b>%t", INFO);
    EXPECT_TRUE(RecordingInfoScreen::isOpen());
    EXPECT_TRUE(showsPart("Name: <b>%t"));
    EXPECT_TRUE(showsPart("Tractor name: " + session().tractorProperties().name));
    tap({500, 300});
    wait(0.1);
    EXPECT_FALSE(RecordingInfoScreen::isOpen());
    EXPECT_EQ(rows().size(), 7);

    press(Key::Down);
    press(Key::I);
    EXPECT_TRUE(RecordingInfoScreen::isOpen());
    press(Key::Space);
    wait(0.1);
    EXPECT_FALSE(RecordingInfoScreen::isOpen());
    EXPECT_EQ(rows().size(), 7);
}

TEST_F(ReplayLists, IOnAnEmptyRowGoesOnToTheScreen) {
    press({Key::R, Key::Digit7});
    press(Key::I);
    EXPECT_FALSE(RecordingInfoScreen::isOpen());
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(shows(ParkingConstants::TITLE));
}

TEST_F(ReplayLists, LBeforeTheLessonsAreReadOpensTheirListOnceTheyAre) {
    restart();
    // Entered by the key alone: `enterParking` would wait a little longer, and the lessons might
    // be read by then.
    press(Key::P);
    ASSERT_TRUE(stepUntil([&] { return shows("Dockhand"); }));
    press(Key::L);
    // The lessons may or may not be read by this frame, so the check accepts both, as long as the
    // toggle is on exactly when the two rows show.
    EXPECT_EQ(isToggled("Lessons"), rows().size() == 2);
    ASSERT_TRUE(stepUntil([&] { return rows().size() == 2; }, 60));
    EXPECT_TRUE(isToggled("Lessons"));
    EXPECT_THAT(rows(), ElementsAre("1. Alley Dock, Small Lot", "2. Alley Dock, Common Mistake"));

    press({Key::Down, Key::I});
    EXPECT_TRUE(RecordingInfoScreen::isOpen());
    EXPECT_TRUE(showsPart("Name: Alley Dock, Small Lot"));
    EXPECT_TRUE(showsPart("Lot name: 90° Back-In"));
    press(Key::Escape);
    wait(0.1);
    press(Key::Digit2);
    EXPECT_TRUE(session().isReplayActive());
    EXPECT_TRUE(shows("Alley Dock, Common Mistake"));
    step();
    EXPECT_TRUE(session().isReplayPaused()) << "its introduction is up";
}

TEST_F(ReplayLists, TheHeaderTogglesSwitchBetweenTheLists) {
    tap("Replays");
    EXPECT_EQ(rows().size(), 7);
    tap("Replays");
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(isToggled("Replays"));
    tap("Replays");
    tap("Lessons");
    EXPECT_FALSE(isToggled("Replays"));
    EXPECT_TRUE(isToggled("Lessons"));
    EXPECT_THAT(rows(), ElementsAre("1. Alley Dock, Small Lot", "2. Alley Dock, Common Mistake"));

    // Left and Right step through the header's toggles. A second Left finds nothing beyond Replays
    // and changes nothing; two Rights pass Lessons and reach Truck, which shows no rows.
    press(Key::Left);
    EXPECT_EQ(rows().size(), 7);
    EXPECT_TRUE(isToggled("Replays"));
    press(Key::Left);
    EXPECT_EQ(rows().size(), 7);
    press({Key::Right, Key::Right});
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(isToggled("Truck"));
}

} // namespace
} // namespace haulcraft::parking

namespace haulcraft::parking {
namespace {

// Adds access to the playback buttons, which are found by style name instead of by label. The
// lookups run afresh on each call and throw when the button is not on stage, so a test fails at
// that point.
class ReplayControls : public ReplayLists {
protected:
    toolkit::ToggleButton& pausePlay() const {
        for (auto* button : findAll<toolkit::ToggleButton>()) {
            if (button->hasStyleName(StyleNames::PAUSE_PLAY_BUTTON))
                return *button;
        }
        throw std::runtime_error("No pause button");
    }
    toolkit::Button& playbackButton(std::string_view styleName) const {
        for (auto* button : findAll<toolkit::Button>()) {
            if (button->hasStyleName(styleName))
                return *button;
        }
        throw std::runtime_error("No playback button");
    }
    void replaySlot(int slot) { press({Key::R, static_cast<Key>(static_cast<int>(Key::Digit1) + slot)}); }
};

TEST_F(ReplayControls, AReplayIsPausedRewoundAndStoppedByItsButtons) {
    drive();
    const scene::Point end = tractor().position();
    press({Key::S, Key::Digit1});
    type("Forward");
    press(Key::Enter);
    // Saving has put the truck back, so this is where the drive began and where a rewind has to
    // return it.
    const scene::Point start = tractor().position();
    replaySlot(0);
    ASSERT_TRUE(session().isReplayActive());
    EXPECT_TRUE(shows("Forward"));
    EXPECT_FALSE(shows("Dockhand"));
    EXPECT_FALSE(shows("Reset"));
    const auto& progress = get<ReplayProgressBar>();
    EXPECT_EQ(progress.maximum(), session().replayFramesTotal());

    step(10);
    tap(pausePlay());
    EXPECT_TRUE(session().isReplayPaused());
    EXPECT_TRUE(pausePlay().isSelected());
    const double played = progress.value();
    step(10);
    EXPECT_EQ(progress.value(), played);
    tap(pausePlay());
    EXPECT_FALSE(session().isReplayPaused());

    // At the end of the recording the pause button goes dead: half transparent, selected and not
    // touchable. Losing touch is the signal waited for.
    ASSERT_TRUE(stepUntil([&] { return !pausePlay().touchable(); }, 2000));
    EXPECT_EQ(pausePlay().alpha(), 0.5);
    EXPECT_TRUE(pausePlay().isSelected());
    EXPECT_NEAR(tractor().x(), end.x, 0.5);
    // A rewind leaves the replay paused at its start with the button usable again, so the next tap
    // on it starts playback.
    tap(playbackButton(StyleNames::REWIND_BUTTON));
    step();
    EXPECT_TRUE(session().isReplayPaused());
    EXPECT_TRUE(pausePlay().touchable());
    EXPECT_NEAR(tractor().x(), start.x, 0.5);
    tap(pausePlay());
    step(5);
    EXPECT_FALSE(session().isReplayPaused());

    // Stop is pressed while the replay is paused; it must leave the replay outright and bring back
    // the normal header.
    tap(pausePlay());
    tap(playbackButton(StyleNames::STOP_BUTTON));
    EXPECT_FALSE(session().isReplayActive());
    EXPECT_TRUE(shows("Dockhand"));
    EXPECT_EQ(find<ReplayProgressBar>(), nullptr);
    EXPECT_FALSE(findText("Forward"));
}

TEST_F(ReplayControls, ACrashInAReplayAdvisesThePlaybackButtonsAndGoesWithARewind) {
    ASSERT_TRUE(driveUntil({Key::Up}, [&] { return hasCrashed(); }));
    press({Key::S, Key::Digit1, Key::Enter});
    EXPECT_FALSE(hasCrashed());
    replaySlot(0);
    ASSERT_TRUE(stepUntil([&] { return hasCrashed(); }, 3000));
    wait(1);
    EXPECT_TRUE(shows(ParkingConstants::REPLAY_COLLISION_NOTICE));
    // During a replay R rewinds instead of opening the replay list, which takes the collision
    // notice away but keeps the replay active.
    press(Key::R);
    EXPECT_FALSE(hasCrashed());
    EXPECT_TRUE(session().isReplayActive());
}

} // namespace
} // namespace haulcraft::parking
