/*
 * Works the tractor editor as a user would, reaching it through the truck panel, and compares
 * three views of the same tractor: the editor's fields, the one being driven and the list in
 * ParkingSave. Edits are made to the selected list entry, and going back makes that entry the
 * driven tractor. Leaving the module, going to the background and restarting must each save what
 * was typed so far.
 */
#include "ParkingTest.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ui/controls/CustomSlider.hpp"
#include "haulcraft/modules/parking/ui/controls/PresetListItemRenderer.hpp"
#include "haulcraft/modules/parking/ui/panels/TruckSettingsPanel.hpp"
#include "haulcraft/modules/parking/ui/screens/TractorPreview.hpp"
#include "platform/FailingWrites.hpp"
#include "toolkit/List.hpp"
#include "toolkit/TextInput.hpp"

namespace haulcraft::parking {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TractorEditorTest : ParkingTest {
    // The Edit button sits on the truck panel, so T has to come first. SetUp calls this for the
    // first visit, and a test that left the module calls it again.
    void openEditor() {
        press(Key::T);
        tap("Edit");
    }

    void SetUp() override {
        openParking();
        openEditor();
    }

    // Steppers are told apart only by their order on the screen: 0 changes noseToSteer, 1
    // wheelBase and 2 minimumTurningDiameter. A changed order in the editor would make the tests
    // edit other dimensions.
    CustomNumericStepper& stepper(int index) const { return *findAll<CustomNumericStepper>().at(index); }
    toolkit::TextInput& nameInput() const { return *findAll<toolkit::TextInput>().front(); }

    void typeName(std::string_view name) {
        tap(nameInput());
        // Selects the old name, so that the typed text replaces it instead of being added to it.
        press(Key::A, {.control = true});
        type(name);
    }

    static std::vector<std::string> storedNames() {
        std::vector<std::string> names;
        for (const auto& tractor : ParkingSave::getTractors())
            names.push_back(tractor.value().name);
        return names;
    }
};

// The plus button, the name field and Delete all leave a preset as it was, and nothing is stored.
// Selecting it still counts, as it is the tractor driven after Back.
TEST_F(TractorEditorTest, AFixedPresetCanOnlyBeLookedAt) {
    tap("*Kenworth T680 76\"");
    tap(stepper(0).plusButton());
    typeName("Mine");
    tap("Delete");
    EXPECT_TRUE(shows("4.5") && !shows("Mine") && !shows("Delete tractor?"));
    tap("Back");
    EXPECT_THAT(storedNames(), IsEmpty());
    EXPECT_EQ(tractor().properties().name, "*Kenworth T680 76\"");
}

TEST_F(TractorEditorTest, ANewTractorIsEditedDrivenAndKeptThroughARestart) {
    tap("New");
    EXPECT_FALSE(getText("[Custom]").format().bold);
    EXPECT_TRUE(getText("*Kenworth T680 76\"").format().bold);
    const scene::Rect before = get<TractorPreview>().bounds();
    tap(stepper(0).plusButton());
    // Lengthening the nose by half a foot moves the top edge of the preview up by 4.
    EXPECT_NEAR(get<TractorPreview>().bounds().y, before.y - 4, 1e-9);
    tap(stepper(1).minusButton());
    tap(stepper(1).minusButton());
    tap(stepper(2).plusButton());
    typeName("Old/Blue: (T-1)? with a name too long");
    // The slash, colon and question mark are dropped and the rest is cut to 25 characters. The
    // list entry follows while the name is typed, before anything confirms it.
    const std::string name = "OldBlue (T-1) with a name";
    EXPECT_EQ(findAll<PresetListItemRenderer>().front()->item().label, name);

    const auto expectItIsDriven = [&] {
        const TractorProperties& driven = tractor().properties();
        EXPECT_EQ(std::tuple(driven.name, driven.noseToSteer, driven.wheelBase, driven.minimumTurningDiameter),
                  std::tuple(name, 4.5, 19, 49));
        EXPECT_DOUBLE_EQ(driven.cabLength, 17.3);
        EXPECT_EQ(trailer().properties().currentKCRA, 40);
        EXPECT_TRUE(shows("90° Back-In\n" + name));
    };
    press(Key::Back);
    expectItIsDriven();
    EXPECT_EQ(get<TruckSettingsPanel>().tractorName(), name);
    EXPECT_THAT(findAll<CustomSlider>(), IsEmpty()) << "the truck panel is still open";
    restart();
    enterParking();
    expectItIsDriven();
}

TEST_F(TractorEditorTest, TheKeysReachTheListWhichShowsItHasThem) {
    tap("New");
    tap(nameInput());
    // Tab hands the focus from the name to the list, and Down selects the entry after the new
    // tractor. The name field shows that selection, and Back puts it on the road.
    press({Key::Tab, Key::Down});
    const auto& list = get<toolkit::List>();
    EXPECT_TRUE(list.isFocusShown() && list.focusIndicator());
    EXPECT_EQ(nameInput().text(), "*Peterbilt 386 Ultracab 72\"");
    press(Key::Back);
    EXPECT_EQ(tractor().properties().name, "*Peterbilt 386 Ultracab 72\"");
}

TEST_F(TractorEditorTest, DeletingAsksFirstAndThenSelectsTheFirstEntry) {
    for (const char* name : {"One", "Two"}) {
        tap("New");
        typeName(name);
    }
    // Enter is among the keys that keep the tractor, so a careless confirmation deletes nothing.
    // Only tapping Delete a second time, in the question itself, removes it.
    for (const Key key : {Key::Escape, Key::Back, Key::Enter}) {
        tap("Delete");
        EXPECT_TRUE(shows("Delete the tractor setting 'Two'?"));
        press(key);
    }
    EXPECT_THAT(storedNames(), ElementsAre("One", "Two"));
    tap("Delete");
    tap("Delete");
    EXPECT_THAT(storedNames(), ElementsAre("One"));
    EXPECT_EQ(nameInput().text(), "One");
}

// No step confirms the name. Each way out has to store it, and the single name found each time
// shows that the same entry was renamed rather than another added.
TEST_F(TractorEditorTest, ANameStillBeingTypedIsSavedWhenTheModuleOrTheWindowCloses) {
    tap("New");
    typeName("Module");
    press(Key::Escape);
    ASSERT_TRUE(shows("Parking"));
    EXPECT_THAT(storedNames(), ElementsAre("Module"));

    enterParking();
    openEditor();
    typeName("Background");
    sendToBackground();
    EXPECT_THAT(storedNames(), ElementsAre("Background"));
    typeName("Window");
    restart();
    EXPECT_THAT(storedNames(), ElementsAre("Window"));
}

TEST_F(TractorEditorTest, AFailedWriteIsReportedOncePerVisitAndMadeUpForLater) {
    {
        // Writes to the save fail until the end of this block. The first failure shows a message
        // and a second in the same visit stays quiet, while reopening the editor starts a new
        // visit that reports again.
        const platform::FailingWrites failing(ParkingSave::SAVE_NAME);
        tap("New");
        EXPECT_TRUE(shows("Error") && shows("Unable to save"));
        tap("Ok");
        tap(stepper(0).plusButton());
        tap("Back");
        EXPECT_FALSE(shows("Unable to save"));
        tap("Edit");
        tap(stepper(0).plusButton());
        tap("Ok");
        EXPECT_THAT(storedNames(), IsEmpty());
    }
    tap("Back");
    ASSERT_THAT(storedNames(), ElementsAre("[Custom]"));
    // Both plus taps were made while writes failed, yet both are in the save now: 4 plus two half
    // steps is 5.
    EXPECT_EQ(ParkingSave::getTractors().front()->noseToSteer, 5);
    takeErrors();
}

TEST_F(TractorEditorTest, TheDrivingScreenBehindTheEditorIgnoresEveryKey) {
    // Left or Right would start a drive and O would swap the panel, so the set-up state and the
    // open truck panel checked below show that none of them got through.
    press({Key::Left, Key::Right, Key::O, Key::I, Key::H, Key::T});
    EXPECT_TRUE(shows("Tractor Setup"));
    tap("Back");
    EXPECT_TRUE(session().isBeingSetUp() && find<TruckSettingsPanel>());
    press({Key::Escape, Key::Up});
    EXPECT_FALSE(session().isBeingSetUp());
}

} // namespace

} // namespace haulcraft::parking
