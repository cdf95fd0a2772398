/*
 * Checks folder lookup, file reading, save dialogs and link opening against a throwaway home
 * folder. Environment variables steer the host: the search path holds only that folder, so a
 * dialog program exists just when a test writes a script there, and no session bus is known unless
 * the portal fixture names its fake one. Save dialogs are asynchronous, so save() polls until a
 * result comes and lets the fake portal work between polls on the same thread.
 */
#include "platform/Host.hpp"

#include "FakePortal.hpp"
#include "platform/Log.hpp"
#include "platform/ScopedVariable.hpp"
#include "platform/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Outcome = SaveResult::Outcome;

// The order of the members matters: the variables are set before the host is built and restored
// before the temporary folder ends. The runtime folder is removed as well as the bus address,
// because a session bus can also be found through it.
class HostTest : public testing::Test {
protected:
    /// The script finds the suggested path in $path.
    void installZenity(const std::string& script) const {
        // The loop runs over all arguments and so leaves path at the last one, stripped of its
        // prefix. Scripts can use only shell built-ins or absolute paths, as PATH holds nothing
        // else.
        std::ofstream(home / "zenity") << "#!/bin/sh\nfor last; do path=${last#--filename=}; done\n" << script << '\n';
        fs::permissions(home / "zenity", fs::perms::owner_all);
    }

    /// Runs the other side meanwhile, if there is one.
    SaveResult save(const std::string& name, const std::function<void()>& meanwhile = {}) {
        const auto dialog = host.openSaveDialog(name, contents);
        // There is no time limit, so the script or portal has to give an answer. The result is
        // polled once more after the loop, which relies on a finished dialog repeating it.
        while (!dialog->poll()) {
            if (meanwhile)
                meanwhile();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *dialog->poll();
    }

    TemporaryFolder folder;
    fs::path home = folder.path();
    ScopedVariable homeVariable{"HOME", home};
    ScopedVariable pathVariable{"PATH", home};
    ScopedVariable configVariable{"XDG_CONFIG_HOME", std::nullopt};
    ScopedVariable busVariable{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
    ScopedVariable runtimeVariable{"XDG_RUNTIME_DIR", std::nullopt};
    Host host{{}};
    // The zero in the middle would cut the contents short if they were handled as C text.
    Bytes contents{1, 0, 2};
};

TEST_F(HostTest, FindsTheUsersFolders) {
    // The variable lasts only for the call, so each setting is tried separately. An empty setting
    // counts as none and leads to the default below the home folder.
    const auto dataFolderWith = [](const char* setting) {
        const ScopedVariable variable("XDG_DATA_HOME", setting);
        return Host::Settings::forApplication("com.example", "1").dataFolder;
    };
    EXPECT_EQ(dataFolderWith("/data"), "/data/com.example");
    EXPECT_EQ(dataFolderWith(""), home / ".local/share/com.example");

    fs::create_directory(home / ".config");
    std::ofstream(home / ".config/user-dirs.dirs") << "# folders\nXDG_DOCUMENTS_DIR=\"$HOME/Meine Dokumente\"\n";
    // The configured folder does not exist yet, so the home folder stands in for it. The same host
    // then finds the new folder, so the first answer must not be kept.
    EXPECT_EQ(host.documentsFolder(), home);
    fs::create_directory(home / "Meine Dokumente");
    EXPECT_EQ(host.documentsFolder(), home / "Meine Dokumente");
}

TEST_F(HostTest, ListsAndReadsOnlyRealFiles) {
    ASSERT_FALSE(writeFile(home / "b.dkx", contents));
    ASSERT_FALSE(writeFile(home / ".hidden", {}));
    fs::create_directory(home / "a");
    fs::create_symlink("nowhere", home / "broken");
    mkfifo((home / "pipe").c_str(), 0600);

    const auto recent = testing::Gt(host.now() - std::chrono::minutes(1));
    // The hidden file, the broken link and the pipe are left out of the listing. Reading is
    // different: the hidden file gives empty bytes, while what is no regular file gives no value.
    // Opening the pipe for reading in the usual way would wait for a writer.
    EXPECT_THAT(host.listFolder(home), testing::ElementsAre(testing::FieldsAre(home / "a", true, recent),
                                                            testing::FieldsAre(home / "b.dkx", false, recent)));
    EXPECT_TRUE(host.listFolder(home / "missing").empty());
    EXPECT_EQ(readFile(home / ".hidden"), Bytes());
    for (const char* name : {"a", "broken", "pipe"})
        EXPECT_EQ(readFile(home / name), std::nullopt) << name;
}

TEST_F(HostTest, SavesWhereTheUserChooses) {
    installZenity(R"(echo "$path")");
    // A shell would take the brackets, semicolon and quotes apart, so the name has to reach the
    // script as one argument. The earlier file is longer than the three bytes saved, so any
    // remainder of it would show.
    const std::string name = "a $(drive); 'x'.hcr";
    std::ofstream(home / name) << "an earlier and longer file";

    EXPECT_EQ(save(name).outcome, Outcome::Saved);
    EXPECT_EQ(readFile(home / name), contents);
}

TEST_F(HostTest, TellsWhyNothingWasSaved) {
    // No script is installed yet, so there is no dialog to show.
    EXPECT_EQ(save("drive").outcome, Outcome::Unavailable);
    // The second script prints a path but dies by a signal, so its output must not count. The
    // third names a path below "drive", which is no folder, so the writing fails. Only a cancelled
    // dialog comes without a message.
    const std::pair<const char*, Outcome> cases[] = {{"exit 1", Outcome::Cancelled},
                                                     {"echo $path; kill -9 $$", Outcome::Failed},
                                                     {"echo $path/inside", Outcome::Failed}};
    for (const auto& [script, outcome] : cases) {
        installZenity(script);
        const SaveResult result = save("drive");
        EXPECT_EQ(result.outcome, outcome) << script;
        EXPECT_EQ(result.message.empty(), outcome == Outcome::Cancelled) << script;
    }
    EXPECT_FALSE(fs::exists(home / "drive"));
}

TEST_F(HostTest, AnOpenSaveDialogHoldsNothingUp) {
    // With exec the sleep replaces the shell, so the dialog's process is the sleeper itself.
    installZenity("exec /bin/sleep 60");
    const Time start = host.now();

    // The dialog ends with this statement, so the time limit covers closing it as well as opening
    // and polling it.
    EXPECT_FALSE(host.openSaveDialog("drive", contents)->poll());
    EXPECT_LT(host.now() - start, std::chrono::seconds(30));
}

class PortalTest : public HostTest {
protected:
    FakePortal portal;
    // Set after the base fixture has removed the variable and built its host, so the bus address
    // has to be looked up later than the host's construction.
    ScopedVariable portalBus{"DBUS_SESSION_BUS_ADDRESS", portal.address()};

    SaveResult saveThroughPortal(const std::string& name) {
        return save(name, [&] { portal.serve(); });
    }
};

TEST_F(PortalTest, SavesWhereThePortalsChooserSays) {
    // The answer is a percent-encoded URI: %20 has to become a space and %23 a number sign before
    // the file is written.
    portal.answer = {FakePortal::CHOSEN, "file://" + (home / "my%20drive%231.hcr").string()};
    EXPECT_EQ(saveThroughPortal("drive.hcr").outcome, Outcome::Saved);
    EXPECT_EQ(readFile(home / "my drive#1.hcr"), contents);
    EXPECT_EQ(portal.suggestedName, "drive.hcr");
    EXPECT_EQ(portal.suggestedFolder, host.documentsFolder());
}

TEST_F(PortalTest, TellsWhyThePortalSavedNothing) {
    // Apart from the cancellation, each case has to explain itself: a request that ended, a link
    // that is no file, a name with an encoded zero byte, and a folder that does not exist.
    const std::pair<FakePortal::Answer, Outcome> cases[] = {
        {{FakePortal::CANCELLED, ""}, Outcome::Cancelled},
        {{FakePortal::ENDED, ""}, Outcome::Failed},
        {{FakePortal::CHOSEN, "https://example.com/drive.hcr"}, Outcome::Failed},
        {{FakePortal::CHOSEN, "file://" + home.string() + "/a%00b.hcr"}, Outcome::Failed},
        {{FakePortal::CHOSEN, "file://" + (home / "missing" / "drive.hcr").string()}, Outcome::Failed},
    };
    for (const auto& [answer, outcome] : cases) {
        portal.answer = answer;
        const SaveResult result = saveThroughPortal("drive.hcr");
        EXPECT_EQ(result.outcome, outcome) << answer.uri;
        EXPECT_EQ(result.message.empty(), outcome == Outcome::Cancelled) << answer.uri;
    }
    EXPECT_TRUE(fs::is_empty(home));
}

TEST_F(PortalTest, AClosedDialogWithdrawsItsQuestion) {
    portal.answer = {FakePortal::NEVER, ""};
    {
        const auto dialog = host.openSaveDialog("drive.hcr", contents);
        // Waits until the question has reached the portal, because otherwise there would be
        // nothing to withdraw. The end of this block then closes the dialog, and the second loop
        // gives the portal time to hear of it.
        for (int wait = 0; wait < 1000 && portal.suggestedName.empty(); ++wait) {
            EXPECT_FALSE(dialog->poll());
            portal.serve();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    for (int wait = 0; wait < 1000 && !portal.withdrawn; ++wait) {
        portal.serve();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(portal.withdrawn);
}

TEST_F(PortalTest, FallsBackToZenityWithoutAPortal) {
    portal.leave();
    installZenity(R"(echo "$path")");
    EXPECT_EQ(saveThroughPortal("drive.hcr").outcome, Outcome::Saved);
    EXPECT_EQ(readFile(home / "drive.hcr"), contents);
}

TEST_F(HostTest, RefusesLinksThatCouldStartAProgram) {
    std::vector<std::string> errors;
    setErrorSink([&](std::string_view line) { errors.emplace_back(line); });
    host.openLink("file:///usr/bin/true");
    // The sink refers to the local list, so it is taken away before that list ends.
    setErrorSink({});

    EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("Not a web or mail link")));
}

} // namespace
} // namespace platform
