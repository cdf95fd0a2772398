/*
 * Checks the file browser that picks a replay to import, against real files in a temporary folder.
 * The fixture fills that folder, opens the parking module on it and then, through openBrowser(),
 * creates a ReplayImport whose events it records. A chosen file ends up in read and a close in
 * closes, and both keep adding up when a test opens the browser several times. The visible list
 * and the browser's model are compared side by side, since some states look alike on the screen.
 */
#include "ParkingTest.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ui/ReplayImport.hpp"
#include "haulcraft/modules/parking/ui/controls/FileBrowserUI.hpp"
#include "haulcraft/modules/parking/ui/screens/FileBrowserScreen.hpp"
#include "platform/TemporaryFolder.hpp"

#include <fstream>

namespace haulcraft::parking {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// The user picks a file to import from the folders under the documents folder.
class FileBrowserTest : public ParkingTest {
protected:
    // The folder is named and filled before the module opens. c.hcr and d.txt are there to be left
    // out of the list, and the contents of a.dkx differ so that a test can tell which file was
    // read.
    void SetUp() override {
        surroundings.documentsFolder = documents;
        make("x/inner.dkx", 1);
        make("a.dkx", 2, "drive a");
        make("B.DKX", 3);
        make("c.hcr", 4);
        make("d.txt", 5);
        make("empty.dkx", 6, "");
        openParking();
    }

    /// Changed that many minutes ago, counted back from an hour.
    void make(const std::string& name, int order, const std::string& contents = "replay") const {
        const fs::path path = documents / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << contents;
        // Order 1 gives a time 59 minutes ago and order 6 one 54 minutes ago, so a higher order is
        // newer and all lie in the past.
        const auto when = fs::file_time_type::clock::now() - std::chrono::hours(1) + order * std::chrono::minutes(1);
        // The times are set after writing, and the folder's last, because creating a file in a
        // folder changes the folder's own time.
        fs::last_write_time(path, when);
        if (path.parent_path() != documents)
            fs::last_write_time(path.parent_path(), when);
    }

    // Replaces the import of an earlier call with a new one that has its own screen and history.
    void openBrowser() {
        import_ = scene::makeOwned<ReplayImport>();
        import_->addEventListener(ReplayFileEvent::READ, &listener_, [this](const ReplayFileEvent& event) {
            read.emplace_back(event.contents.begin(), event.contents.end());
        });
        import_->addEventListener(scene::Event::CLOSE, &listener_, [this] { ++closes; });
        step();
    }

    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const auto& item : get<toolkit::List>().items())
            names.push_back(item.label);
        return names;
    }

    const quillon::FileBrowser& model() const { return get<FileBrowserUI>().model(); }

    // Declared before documents, whose initial value is its path.
    platform::TemporaryFolder scratch;
    fs::path documents = scratch.path();
    std::vector<std::string> read;
    int closes = 0;

private:
    // Stands before import_, so it is destroyed after it and outlives the object it listens to.
    scene::Receiver listener_;
    scene::Owned<ReplayImport> import_;
};

TEST_F(FileBrowserTest, ListsFoldersAndOldReplayFilesInTheOrderAsked) {
    openBrowser();
    // The folder leads, and the files follow without regard to case, or B.DKX would come before
    // a.dkx.
    EXPECT_THAT(listed(), ElementsAre("x", "a.dkx", "B.DKX", "empty.dkx"));
    EXPECT_TRUE(shows("Sorted by File Name") && shows("Sort by Date"));
    EXPECT_TRUE(shows(documents.string()));

    // The button of the current order flips its direction, while the other one changes the order
    // and keeps the direction. By name and by date the files fall in the same sequence, so the
    // list alone shows only the direction.
    const std::pair<const char*, std::vector<std::string>> presses[] = {
        {"Sorted by File Name", {"empty.dkx", "B.DKX", "a.dkx", "x"}},
        {"Sort by Date", {"empty.dkx", "B.DKX", "a.dkx", "x"}},
        {"Sorted by Date", {"x", "a.dkx", "B.DKX", "empty.dkx"}},
        {"Sort by File Name", {"x", "a.dkx", "B.DKX", "empty.dkx"}},
    };
    for (const auto& [button, expected] : presses) {
        tap(button);
        EXPECT_EQ(listed(), expected) << button;
    }
    // Tells the two orders apart, which the lists above cannot do.
    EXPECT_EQ(model().sortingMode(), quillon::SortingMode::FILE_NAME_ASCENDING);
    EXPECT_FALSE(shows("Sort by File Name"));
}

TEST_F(FileBrowserTest, OpensFoldersAndGoesBackForwardAndUp) {
    openBrowser();
    FileBrowserUI& browser = get<FileBrowserUI>();
    const auto arrows = [&] {
        return std::pair(browser.backButton().isEnabled(), browser.forwardButton().isEnabled());
    };
    EXPECT_EQ(arrows(), std::pair(false, false));

    tap("x");
    EXPECT_THAT(listed(), ElementsAre("inner.dkx"));
    EXPECT_TRUE(shows((documents / "x").string()));
    EXPECT_EQ(arrows(), std::pair(true, false));
    tap(browser.backButton());
    EXPECT_THAT(listed(), ElementsAre("x", "a.dkx", "B.DKX", "empty.dkx"));
    EXPECT_EQ(arrows(), std::pair(false, true));
    tap(browser.forwardButton());
    EXPECT_THAT(listed(), ElementsAre("inner.dkx"));

    // Going up counts as a new visit: it clears the way forward, and Back then returns to x.
    tap(browser.upButton());
    EXPECT_EQ(model().currentDirectory(), documents);
    EXPECT_EQ(arrows(), std::pair(true, false));
    tap(browser.backButton());
    EXPECT_EQ(model().currentDirectory(), documents / "x");
    EXPECT_TRUE(read.empty());
}

TEST_F(FileBrowserTest, AChosenFileIsReadAndItsFolderRemembered) {
    openBrowser();
    tap("x");
    tap("inner.dkx");
    EXPECT_THAT(read, ElementsAre("replay"));
    EXPECT_EQ(find<FileBrowserScreen>(), nullptr);
    EXPECT_EQ(ParkingSave::lastFileBrowseDirectory(), (documents / "x").string());

    openBrowser();
    EXPECT_THAT(listed(), ElementsAre("inner.dkx"));
    // The browser starts in the remembered folder but with an empty history.
    EXPECT_FALSE(model().isBackAvailable());
    // The folder is deleted while it is shown and remembered, so the next browser has to fall back
    // to the documents folder.
    fs::remove_all(documents / "x");
    press(Key::Escape);
    // Just the Escape is counted; the file chosen earlier closed its screen without a close event.
    EXPECT_EQ(closes, 1);
    openBrowser();
    EXPECT_EQ(model().currentDirectory(), documents);
}

TEST_F(FileBrowserTest, AnEmptyOrVanishedFileIsAnImportError) {
    for (const char* name : {"empty.dkx", "a.dkx"}) {
        openBrowser();
        if (name == std::string("a.dkx"))
            fs::remove(documents / name);
        tap(name);
        EXPECT_TRUE(shows("Unable to import selected recording file. The file may be corrupted.")) << name;
        EXPECT_TRUE(shows("Import error"));
        tap("Ok");
    }
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(closes, 2);
}

TEST_F(FileBrowserTest, TheKeysChooseAndReachNothingBeneath) {
    const scene::Point start = tractor().position();
    openBrowser();
    // Up would start the drive if it reached the parking screen; the tractor's position is
    // compared at the end.
    hold(Key::Up, 30);
    // From the first row three Downs lead to the fourth and two Ups back to the second, which is
    // a.dkx.
    press({Key::Down, Key::Down, Key::Down, Key::Up, Key::Up});
    press(Key::Enter);
    EXPECT_THAT(read, ElementsAre("drive a"));
    EXPECT_EQ(tractor().position(), start);
}

TEST_F(FileBrowserTest, CancelAndBackCloseTheBrowser) {
    openBrowser();
    tap("Cancel");
    openBrowser();
    press(Key::Back);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(find<FileBrowserScreen>(), nullptr);
    EXPECT_TRUE(shows("Dockhand"));
}

} // namespace
} // namespace haulcraft::parking
