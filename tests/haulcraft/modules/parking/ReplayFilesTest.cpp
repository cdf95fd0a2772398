/*
 * Takes a recorded drive out to a file and back into a save slot, both straight through a file
 * transfer and through the rows of the replay list. The fixture records one drive; exports land in
 * the surroundings' list of saved files, are written to a temporary documents folder and are
 * picked from there by name in the file browser. Successful imports arrive as events collected in
 * `imported`. The replay switches decide what is built: the round trips need both on, the last
 * test needs both off, and with only one on neither group exists.
 */
#include "ParkingTest.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ReplaySwitches.hpp"
#include "haulcraft/modules/parking/ui/ReplayFileTransfer.hpp"
#include "haulcraft/modules/parking/ui/controls/ParkingSaveListItemRenderer.hpp"
#include "haulcraft/shared/events/SaveLoadEvent.hpp"
#include "platform/FailingWrites.hpp"
#include "platform/TemporaryFolder.hpp"

#include <fstream>

namespace haulcraft::parking {
namespace {

namespace fs = std::filesystem;

/// The replay list's rows, once it is open.
std::vector<ParkingSaveListItemRenderer*> openReplayList(driver::Driver& user) {
    user.tap("Replays");
    return user.findAll<ParkingSaveListItemRenderer>();
}

/// How many buttons the row shows.
long buttonsOf(const driver::Driver& user, const scene::DisplayObject& row) {
    // Counts by walking up from a button towards the root, so buttons nested deeper inside the row
    // are found too.
    return std::ranges::count_if(user.findAll<toolkit::Button>(), [&](const scene::DisplayObject* button) {
        for (; button; button = button->parent()) {
            if (button == &row)
                return true;
        }
        return false;
    });
}

#if HAULCRAFT_ALLOW_REPLAY_EXPORT && HAULCRAFT_ALLOW_REPLAY_IMPORT

/// A drive goes out to a file and comes back in from it, as the replay lists' Export and Import do.
class ReplayFilesTest : public ParkingTest {
protected:
    void SetUp() override {
        surroundings.documentsFolder = documents.path();
        openParking();
        chooseLot("90° Back-In");
        startDrive();
        hold(Key::Up, 40);
        hold(Key::Left, 20);
        wait(0.5);
        drive = session().serializeLastDrive();
        transfer->addEventListener(SaveLoadEvent::IMPORTED, &listener_, [this](const SaveLoadEvent& event) {
            imported.push_back(std::any_cast<SaveData>(event.saveData));
        });
    }

    /// Exports the drive under that name and keeps the file in the documents folder.
    void exportAs(std::string name, const std::string& fileName) {
        const auto record = std::make_shared<SerializableRecording>(*drive);
        transfer->exportReplay({std::move(name), SaveType::USER_SAVE, record, 0});
        step(2);
        // An export still running would leave `back()` below naming an earlier file, or nothing at
        // all on the first export.
        ASSERT_FALSE(transfer->isBusy());
        ASSERT_FALSE(platform::writeFile(documents.path() / fileName, surroundings.savedFiles.back().second));
    }

    // Slots count from 0 while the lists number their rows from 1, so slot 4 is the row labelled
    // `5.`. The step lets the browser come up before the file is tapped by its name.
    void importFile(const std::string& fileName, int slot) {
        transfer->importInto(slot);
        step();
        tap(fileName);
    }

    platform::TemporaryFolder documents;
    std::shared_ptr<SerializableRecording> drive;
    scene::Owned<ReplayFileTransfer> transfer = scene::makeOwned<ReplayFileTransfer>();
    std::vector<SaveData> imported;

private:
    scene::Receiver listener_;
};

TEST_F(ReplayFilesTest, AnExportedDriveImportsAgainIntoItsSlot) {
    exportAs("Alley / first try", "first try.dkx");
    // The slash is replaced in the offered file name only. The import below reads the file under
    // yet another name and still lists the drive with its slash, so the name travels inside the
    // file.
    EXPECT_EQ(surroundings.savedFiles.back().first, "Alley _ first try.hcr");

    importFile("first try.dkx", 4);
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0].listName(), "5. Alley / first try");
    const std::shared_ptr<SerializableRecording> stored = ParkingSave::getSavedRecording(4);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coordinates, drive->coordinates);
    EXPECT_EQ(stored->tireRotations, drive->tireRotations);
    EXPECT_EQ(stored->lotSettings.scenarioName, "90° Back-In");
}

TEST_F(ReplayFilesTest, TheReplayListsRowsExportAndImport) {
    ASSERT_TRUE(ParkingSave::saveRecording({"Stored", SaveType::USER_SAVE, drive, 0}));
    press(Key::Space);
    const std::vector<ParkingSaveListItemRenderer*> rows = openReplayList(*this);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(buttonsOf(*this, *rows[0]), 5) << "Edit, Delete, Import, Export and Info";
    EXPECT_EQ(buttonsOf(*this, *rows[1]), 1) << "Import";

    // The event is raised on the row directly, with the row's own item data, so the test does not
    // depend on where the icon lies.
    rows[0]->bubbleEvent(SaveLoadEvent::PRESSED_EXPORT, {.saveData = rows[0]->item().data});
    step(2);
    ASSERT_EQ(surroundings.savedFiles.size(), 1u);
    EXPECT_EQ(surroundings.savedFiles[0].first, "Stored.hcr");
    ASSERT_FALSE(platform::writeFile(documents.path() / "stored.dkx", surroundings.savedFiles[0].second));

    // Row 3 is empty, yet its item data still leads the import to slot 3. A finished import closes
    // the list and starts a replay.
    rows[3]->bubbleEvent(SaveLoadEvent::PRESSED_IMPORT, {.saveData = rows[3]->item().data});
    step();
    tap("stored.dkx");
    EXPECT_TRUE(session().isReplayActive());
    EXPECT_EQ(findAll<ParkingSaveListItemRenderer>().size(), 0u);
    ASSERT_TRUE(ParkingSave::getSavedRecording(3));
    EXPECT_EQ(ParkingSave::getSavedRecording(3)->coordinates, drive->coordinates);
}

TEST_F(ReplayFilesTest, TheReplayListStaysOpenBehindTheFileBrowser) {
    press(Key::Space);
    const std::vector<ParkingSaveListItemRenderer*> rows = openReplayList(*this);
    ASSERT_EQ(rows.size(), 7u);
    wait(0.3);
    rows[3]->bubbleEvent(SaveLoadEvent::PRESSED_IMPORT, {.saveData = rows[3]->item().data});
    step();
    // This tap falls beside the list while the browser is in front; it must not count as the
    // outside tap that closes the list.
    tap({10, 500});
    tap("Cancel");
    EXPECT_EQ(findAll<ParkingSaveListItemRenderer>().size(), 7u);
    wait(0.2);
    tap({10, 500});
    EXPECT_EQ(findAll<ParkingSaveListItemRenderer>().size(), 0u) << "a tap beside the list still closes it";
}

TEST_F(ReplayFilesTest, AnUnnamedStoredDriveIsOfferedUnderATimeStamp) {
    surroundings.time = platform::Time(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1});
    ASSERT_TRUE(ParkingSave::saveRecording({"", SaveType::USER_SAVE, drive, 2}));
    press(Key::Space);
    const std::vector<ParkingSaveListItemRenderer*> rows = openReplayList(*this);
    ASSERT_EQ(rows.size(), 7u);
    // An empty name leaves just the number, while an unused slot would read `3. Empty...`.
    EXPECT_EQ(rows[2]->item().label, "3. ");
    rows[2]->bubbleEvent(SaveLoadEvent::PRESSED_EXPORT, {.saveData = rows[2]->item().data});
    step(2);
    ASSERT_EQ(surroundings.savedFiles.size(), 1u);
    EXPECT_THAT(surroundings.savedFiles[0].first, testing::MatchesRegex("Road Mere Parking Replay [0-9]{12}\\.hcr"));
}

TEST_F(ReplayFilesTest, AFileWithoutAReplayOrAFailedWriteLeavesTheSlotAlone) {
    exportAs("Kept", "kept.dkx");
    importFile("kept.dkx", 1);
    std::ofstream(documents.path() / "foreign.dkx") << "not a replay";

    importFile("foreign.dkx", 1);
    EXPECT_TRUE(shows("Import error"));
    tap("Ok");
    {
        const platform::FailingWrites failing(ParkingSave::SAVE_NAME);
        // The file itself is good, so only the write to the store fails. No imported event
        // follows: the count below is still 1, from the first import into slot 1.
        importFile("kept.dkx", 2);
        EXPECT_TRUE(shows("Unable to save"));
        tap("Ok");
    }
    EXPECT_EQ(imported.size(), 1u);
    EXPECT_EQ(ParkingSave::getSavedRecording(1)->name, "Kept");
    EXPECT_EQ(ParkingSave::getSavedRecording(2), nullptr);
}

TEST_F(ReplayFilesTest, OneTransferAtATime) {
    transfer->importInto(3);
    step();
    // The open browser keeps the transfer busy, so this export is turned away and no file turns
    // up.
    transfer->exportReplay({"Meanwhile", SaveType::USER_SAVE, drive, 0});
    step();
    EXPECT_TRUE(surroundings.savedFiles.empty());
    press(Key::Escape);
    EXPECT_FALSE(transfer->isBusy());
    EXPECT_TRUE(shows("Save Replay")) << "Esc closed the browser alone";
}

#elif !HAULCRAFT_ALLOW_REPLAY_EXPORT && !HAULCRAFT_ALLOW_REPLAY_IMPORT

using SwitchedOffTest = ParkingTest;

TEST_F(SwitchedOffTest, ABuildWithoutTheSwitchesOpensNeitherDialogNorBrowser) {
    openParking();
    startDrive();
    hold(Key::Up, 20);
    const SaveData drive("Drive", SaveType::USER_SAVE, session().serializeLastDrive(), 0);
    ASSERT_TRUE(ParkingSave::saveRecording(drive));
    press(Key::Space);
    const std::vector<ParkingSaveListItemRenderer*> rows = openReplayList(*this);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(buttonsOf(*this, *rows[0]), 3) << "Edit, Delete and Info";
    EXPECT_EQ(buttonsOf(*this, *rows[1]), 0);

    const auto transfer = scene::makeOwned<ReplayFileTransfer>();
    // Both calls must do nothing in such a build: no file saved, no transfer under way, no browser
    // on stage.
    transfer->exportReplay(drive);
    transfer->importInto(0);
    step(2);
    EXPECT_TRUE(surroundings.savedFiles.empty());
    EXPECT_FALSE(transfer->isBusy());
    EXPECT_FALSE(shows("Sort by Date") || shows("Sorted by File Name"));
}

#endif

} // namespace
} // namespace haulcraft::parking
