/*
 * Checks how the vehicle catalogue is put together from the preset file and the user's stored
 * vehicles, and how the parking module behaves when its data files are unusable. Loading runs over
 * several frames, so the tests step the application until the catalogue fills or the error screen
 * stands. Custom vehicles come before the fixed presets in the lists, which means that adding or
 * deleting one shifts the index of what follows. Catalogues loaded in turn within a test share the
 * same store, and that is how edits are carried from one to the next.
 */
#include "ParkingTest.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/vehicle/VehicleCollection.hpp"
#include "platform/Errors.hpp"
#include "platform/Store.hpp"

#include <fstream>
#include <regex>

namespace haulcraft::parking {
namespace {

using testing::ElementsAre;

struct CatalogueTest : ParkingTest {
    // Loads from the current store, so calling it again shows what a later run would see. The size
    // stays 0 until the files are read, which is why frames are stepped before the catalogue is
    // handed out.
    scene::Owned<VehicleCollection> loadCatalogue() {
        auto catalogue = scene::makeOwned<VehicleCollection>();
        catalogue->loadData();
        EXPECT_TRUE(stepUntil([&] { return catalogue->size() > 0; }));
        return catalogue;
    }

    // The first numCustomVehicles() entries are the user's own, so the loop ends before the
    // presets.
    static std::vector<std::string> customNames(const VehicleCollection& catalogue) {
        std::vector<std::string> names;
        for (int index = 0; index < catalogue.numCustomVehicles(); ++index)
            names.push_back(catalogue.allTractors()[index].name);
        return names;
    }

    // The rename comes first because save() is then given the tractor as it stands in the list,
    // new name included.
    static void saveAs(VehicleCollection& catalogue, int index, const std::string& name) {
        catalogue.rename(index, name);
        EXPECT_TRUE(catalogue.save(index, catalogue.allTractors()[index], catalogue.allTrailers()[index]));
    }

    static platform::Store& store() { return platform::Store::open(ParkingSave::SAVE_NAME); }
};

TEST_F(CatalogueTest, ThePresetsTakeWhatTheyLackFromTheDefaultTractor) {
    start();
    const auto catalogue = loadCatalogue();
    ASSERT_EQ(catalogue->numFixedPresets(), 5);
    // Nothing custom is stored here, so index 1 is the second preset.
    const TractorProperties& second = catalogue->allTractors()[1];
    EXPECT_EQ(second.name, "*Kenworth T680 76\"");
    EXPECT_TRUE(second.isFixedPreset);
    EXPECT_EQ(second.cabColor, 0x800000);
    EXPECT_DOUBLE_EQ(second.cabLength, 17.3);
    EXPECT_EQ(second.rearDriveLength, 11.1);
    EXPECT_EQ(catalogue->allTrailers()[1].currentKCRA, 42);
    // Five presets take the indices 0 to 4, which makes 5 the first one out of range.
    EXPECT_THROW(catalogue->setSelectedIndex(5), platform::RangeError);
}

TEST_F(CatalogueTest, UnusableStoredTractorsAreLeftOutAndEditsStillReachTheRightOnes) {
    start();
    auto catalogue = loadCatalogue();
    for (const char* name : {"Unreadable", "A", "Flat", "B", "C"}) {
        catalogue->addNew();
        saveAs(*catalogue, catalogue->numCustomVehicles() - 1, name);
    }
    const amf::Value tractors = store().get("tractors");
    // Spoils the stored entries 0 and 2, one by its kind and one by a cab width of 0. A, B and C
    // stay at the stored places 1, 3 and 4, while the catalogue shows them at 0, 1 and 2.
    store().set("tractors", tractors.withElement(0, "?").withElement(2, tractors.at(2).withMember("cabWidth", 0)));

    catalogue = loadCatalogue();
    EXPECT_THAT(customNames(*catalogue), ElementsAre("A", "B", "C"));
    // Once A is gone, C is at index 1 in the catalogue but further back in the store. The edit
    // must be written to C's own place, or the last reload would not give B, C2, D.
    EXPECT_TRUE(catalogue->deleteIndex(0));
    saveAs(*catalogue, 1, "C2");
    EXPECT_EQ(catalogue->addNew().name, "[Custom]");
    saveAs(*catalogue, 2, "D");
    EXPECT_THAT(customNames(*loadCatalogue()), ElementsAre("B", "C2", "D"));
}

TEST_F(CatalogueTest, AStoredSelectionBeyondTheCatalogueDrivesAndNamesTheFirstTractor) {
    start();
    ParkingSave::setSelectedTractorIndex(9);
    // The catalogue itself brings the stored 9 down to its last index, 4.
    EXPECT_EQ(loadCatalogue()->selectedIndex(), 4);
    enterParking();
    EXPECT_EQ(tractor().properties().name, "*Peterbilt 386 Ultracab 72\"");
    EXPECT_TRUE(showsPart("Peterbilt 386"));
}

TEST_F(CatalogueTest, AFreshStoreIsResetAndEmptySettingsReadAsTheirDefaults) {
    start();
    ParkingSave::initSave();
    EXPECT_THAT(store().keys(),
                ElementsAre("numLaunches", "recordings", "selectedTractorIndex", "tractors", "trailers", "version"));
    ParkingSave::setScenarioName("");
    // The value 0.9 is not kept: both the getter and the store give -1 for this lot afterwards.
    ParkingSave::setFarWallDistance("Lot", 0.9);
    store().set("KCRA", "far");
    EXPECT_EQ(ParkingSave::scenarioName(), "Alley Dock");
    EXPECT_EQ(ParkingSave::getFarWallDistance("Lot"), -1);
    EXPECT_EQ(ParkingSave::KCRA(), 40);
    EXPECT_EQ(ParkingSave::topSpeed(), 5);
    EXPECT_TRUE(ParkingSave::showWarningForOutdatedRecordingFormat());
    EXPECT_EQ(store().get("Lot:farWallDistance"), amf::Value(-1));
}

// Returns the application's own data file with each match of the pattern replaced. The pattern is
// a regular expression, so the dot in 19.5 matches any character. Without a match the text comes
// back unchanged, and the case using it would then load normally and fail its test.
std::string edited(const std::string& file, const char* pattern, const char* replacement) {
    std::ifstream stream(HAULCRAFT_APP_DIR "/" + file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    return std::regex_replace(text, std::regex(pattern), replacement);
}

TEST_F(CatalogueTest, ADataFileThatCannotBeUsedGivesItsFatalErrorAndEscapeLeaves) {
    const std::string lots = "ParkingScenarios.xml";
    const std::string presets = "ParkingPresets.xml";
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {lots, std::nullopt},
        {lots, "<scenarios/>"},
        {lots, edited(lots, ">parallel<", ">Parallel<")},
        {lots, edited(lots, "<minimum>13</minimum>", "")},
        {lots, edited(lots, "<maximum>190</maximum>", "<maximum>70</maximum>")},
        {lots, edited(lots, "<minimum>13</minimum>", "<minimum>-13</minimum>")},
        {presets, std::nullopt},
        {presets, "<presets><tractor/></presets>"},
        {presets, edited(presets, ">19.5<", ">long<")},
        {presets, edited(presets, ">53<", ">0<")},
    };
    for (const auto& [file, content] : cases) {
        // A case without content has nothing to print, so the file name marks it in the trace.
        SCOPED_TRACE(content.value_or(file));
        start({.files = {{file, content}}});
        press(Key::P);
        step(5);
        // The comparison takes in the whole screen, so it also proves that nothing of the module
        // was built behind the message.
        EXPECT_THAT(visibleTexts(),
                    testing::UnorderedElementsAre(
                        "Fatal error", file == lots
                                           ? "Error loading parking scenarios. The application cannot continue."
                                           : "Error loading vehicle presets. The application cannot continue"));
        press(Key::Escape);
        EXPECT_TRUE(shows("Parking") && !shows("Fatal error"));
    }
}

TEST_F(CatalogueTest, ClosingTheModuleWhileItsFilesAreReadBuildsNothing) {
    start();
    for (int frames = 0; frames < 3; ++frames) {
        // The key goes straight to the engine so that the loop alone sets how many frames pass
        // before Escape: none, one, then two. Each time the load is cut off at another point.
        engine().handle(platform::KeyInput{.key = Key::P, .down = true});
        step(frames);
        press(Key::Escape);
        step(5);
        EXPECT_TRUE(shows("Parking") && !shows("Dockhand"));
        EXPECT_EQ(stage().numChildren(), 1);
        EXPECT_TRUE(Scenarios::getAllScenarios().empty());
    }
}

} // namespace

} // namespace haulcraft::parking
