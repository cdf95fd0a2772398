/*
 * Tests a file browser against real folders on disk: filtered and sorted listings, history, the
 * fallback start folder, the refusal of a file as folder, and searching. The fixture gives each
 * test its own temporary folder, fills it through makeEntries with spaced modification times, and
 * gathers trace lines through the global trace sink. Listings are compared as plain file names in
 * the order in which the browser returned them.
 */
#include "quillon/hostfilebrowser/FileBrowser.hpp"

#include "platform/Errors.hpp"
#include "platform/Host.hpp"
#include "platform/Log.hpp"
#include "platform/ScopedVariable.hpp"
#include "platform/TemporaryFolder.hpp"
#include "quillon/hostfilebrowser/FileNavigationEvent.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class FileBrowserTest : public testing::Test {
protected:
    FileBrowserTest() {
        // The sink outlives this object unless it is replaced, and it holds the fixture's address,
        // so the destructor must swap it before traces is gone.
        platform::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    ~FileBrowserTest() override {
        platform::setTraceSink([](std::string_view) {});
    }

    /// Made a minute apart, in the order given; a name without an extension is a folder.
    void makeEntries(const fs::path& folder, std::initializer_list<const char*> names) {
        // A folder has to come before the files in it, because opening an output stream creates no
        // parent folders.
        for (const char* name : names) {
            const fs::path path = folder / name;
            if (path.extension().empty())
                fs::create_directories(path);
            else
                std::ofstream(path) << name;
            // The first entry is dated an hour ago, the second 59 minutes ago, and so on; made_
            // keeps counting across calls. Setting the times explicitly makes date orders
            // independent of how fast the entries are written. Putting something into a folder
            // later gives that folder a new time.
            fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1) +
                                          made_++ * std::chrono::minutes(1));
        }
    }

    static std::vector<std::string> names(const FileBrowser::Listing& listing) {
        std::vector<std::string> found;
        for (const auto& entry : listing)
            found.push_back(entry.path.filename().string());
        return found;
    }

    platform::TemporaryFolder folder;
    // Initialised from folder, so it must stay declared after it.
    fs::path root = folder.path();
    platform::Host host{{}};
    std::vector<std::string> traces;

private:
    int made_ = 0;
};

TEST_F(FileBrowserTest, ListsFoldersAndWhitelistedFilesInEachOrder) {
    makeEntries(root, {"d.txt", "b.DKX", "x", "avocado.dkx", "c.hcr", "apple.dkx", "a"});
    // Written by hand, since makeEntries would turn a name without an extension into a folder.
    std::ofstream(root / "readme") << "no extension";
    const auto browser = scene::makeOwned<FileBrowser>(root);
    std::vector<std::string> extensions{"DKX"};
    // The call lowercases the caller's vector in place, which is why a named vector is passed and
    // checked afterwards. Matching ignores case too: b.DKX passes the filter.
    browser->addExtensionsToWhitelist(extensions);
    EXPECT_THAT(extensions, ElementsAre("dkx"));

    // Name orders put folders first when ascending and last when descending, while date orders mix
    // them with files. Descending is not a plain reversal: apple.dkx stays ahead of avocado.dkx in
    // both name orders.
    const std::pair<const SortingMode&, std::vector<std::string>> orders[] = {
        {SortingMode::FILE_NAME_ASCENDING, {"a", "x", "apple.dkx", "avocado.dkx", "b.DKX"}},
        {SortingMode::FILE_NAME_DESCENDING, {"b.DKX", "apple.dkx", "avocado.dkx", "x", "a"}},
        {SortingMode::EXTENSION_ASCENDING, {"a", "x", "apple.dkx", "avocado.dkx", "b.DKX"}},
        {SortingMode::DATE_ASCENDING, {"b.DKX", "x", "avocado.dkx", "apple.dkx", "a"}},
        {SortingMode::DATE_DESCENDING, {"a", "apple.dkx", "avocado.dkx", "x", "b.DKX"}},
    };
    for (const auto& [mode, expected] : orders) {
        browser->setSortingMode(mode);
        EXPECT_EQ(names(browser->getDirectoryListing()), expected) << mode.toString();
    }

    // Replaces the earlier whitelist instead of adding to it, so the dkx files drop out; folders
    // are listed whatever the whitelist holds.
    browser->setWhitelistedExtensions({"TXT", "hcr"});
    browser->setSortingMode(SortingMode::EXTENSION_DESCENDING);
    EXPECT_EQ(names(browser->getDirectoryListing()), (std::vector<std::string>{"d.txt", "c.hcr", "x", "a"}));
    browser->clearExtensionWhitelist();
    // Without a whitelist all seven entries and the readme file are listed.
    EXPECT_EQ(browser->getDirectoryListing().size(), 8);
}

TEST_F(FileBrowserTest, GoesBackForwardAndUpThroughItsHistory) {
    // One name makes both one and two, because missing parent folders are created as well.
    makeEntries(root, {"one/two", "other"});
    const auto browser = scene::makeOwned<FileBrowser>(root / "one" / "two");
    int changes = 0;
    scene::Receiver listener;
    browser->addEventListener(FileNavigationEvent::DIRECTORY_CHANGED, &listener, [&] { ++changes; });
    EXPECT_FALSE(browser->isBackAvailable() || browser->isForwardAvailable());

    browser->up();
    // Navigation calls return the listing of the folder they arrive in, here the root after two
    // steps up.
    EXPECT_EQ(names(browser->up()), (std::vector<std::string>{"one", "other"}));
    EXPECT_EQ(browser->currentDirectory(), root);
    EXPECT_THAT(names(browser->back()), ElementsAre("two"));
    browser->back();
    EXPECT_EQ(browser->currentDirectory(), root / "one" / "two");
    EXPECT_FALSE(browser->isBackAvailable());
    EXPECT_TRUE(browser->isForwardAvailable());
    // Two steps up and two back each sent one event.
    EXPECT_EQ(changes, 4);

    // With no history left, going back changes nothing and sends no event.
    browser->back();
    EXPECT_EQ(changes, 4);
    // Choosing a folder directly discards the forward entries but keeps the way back to the folder
    // just left.
    browser->setCurrentDirectory(root / "other");
    EXPECT_FALSE(browser->isForwardAvailable());
    browser->back();
    EXPECT_EQ(browser->currentDirectory(), root / "one" / "two");

    while (browser->isUpAvailable())
        browser->up();
    EXPECT_EQ(browser->currentDirectory(), "/");
    // The number of steps to the top depends on where the temporary folder lies, so the count is
    // taken here and not written as a constant.
    const int atTheTop = changes;
    browser->up();
    EXPECT_EQ(changes, atTheTop);
}

TEST_F(FileBrowserTest, StartsInTheDocumentsFolderWhenTheStartIsNoFolder) {
    makeEntries(root, {"home", "file.dkx"});
    // Both variables are pinned for the test, so that the default folder does not depend on the
    // account that runs it.
    const platform::ScopedVariable homeVariable("HOME", (root / "home").string());
    const platform::ScopedVariable configVariable("XDG_CONFIG_HOME", std::nullopt);
    for (const fs::path& start : {root / "missing", root / "file.dkx"})
        EXPECT_EQ(scene::makeOwned<FileBrowser>(start)->currentDirectory(), root / "home");
    EXPECT_EQ(scene::makeOwned<FileBrowser>()->currentDirectory(), root / "home");
    // Exactly two warnings are expected: one for the missing path and one for the file. Starting
    // without a path uses the default folder silently.
    EXPECT_THAT(traces, ElementsAre("Warning: " + (root / "missing").string() +
                                        " is not a valid directory path! Using default directory.",
                                    testing::HasSubstr("file.dkx is not a valid directory path!")));
}

TEST_F(FileBrowserTest, RefusesAFileAsItsFolder) {
    makeEntries(root, {"file.dkx"});
    const auto browser = scene::makeOwned<FileBrowser>(root);
    EXPECT_THROW(
        {
            try {
                browser->setCurrentDirectory(root / "file.dkx");
            } catch (const platform::IllegalOperationError& error) {
                // The message is checked here and the error thrown on, so that the outer
                // EXPECT_THROW still sees its type.
                EXPECT_EQ(error.what(), "Error: " + (root / "file.dkx").string() + " does not point to a folder!");
                throw;
            }
        },
        platform::IllegalOperationError);
    // A refused change leaves the current folder as it was.
    EXPECT_EQ(browser->currentDirectory(), root);
}

TEST_F(FileBrowserTest, SearchesByNameOrExpressionAndIntoSubFolders) {
    makeEntries(root, {"Lessons", "Lessons/alley.dkx", "Lessons/loop", "drive.dkx", "Alley Dock.dkx"});
    // The link leads back to the root and closes a cycle. A recursive search that followed it
    // would meet the same files again, and the exact lists below would fail.
    fs::create_directory_symlink(root, root / "Lessons" / "loop" / "back");
    const auto browser = scene::makeOwned<FileBrowser>(root);
    browser->addExtensionToWhitelist("dkx");

    // Case is ignored by default, and alley.dkx is not found because it lies in a subfolder.
    EXPECT_THAT(names(browser->search("alley")), ElementsAre("Alley Dock.dkx"));
    EXPECT_THAT(names(browser->search("alley", {.matchCase = true})), testing::IsEmpty());
    EXPECT_THAT(names(browser->search("alley", {.recursive = true})), ElementsAre("Alley Dock.dkx", "alley.dkx"));
    // The expression is matched against the name with its extension, as the final x shows.
    EXPECT_THAT(names(browser->search("^d.*x$")), ElementsAre("drive.dkx"));
    // An exact match leaves the extension out: drive finds drive.dkx, but driv finds nothing.
    EXPECT_THAT(names(browser->search("drive", {.exactMatch = true})), ElementsAre("drive.dkx"));
    EXPECT_THAT(names(browser->search("driv", {.exactMatch = true})), testing::IsEmpty());
    // An unclosed bracket is no valid expression; the search comes back empty instead of throwing.
    EXPECT_THAT(names(browser->search("(")), testing::IsEmpty());
}

} // namespace
} // namespace quillon
