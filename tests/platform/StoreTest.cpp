/*
 * Checks that a store keeps what was written through restarts, failed writes, damaged files, a
 * second user and a killed process. Stores are opened by name below the host's data folder, and
 * closing them all and opening again stands for a restart of the program. A set() waits in memory
 * for a flush, whereas a commit() writes at once and reports failure. Some tests open the database
 * file directly, to look at the stored bytes or to spoil them.
 */
#include "platform/Store.hpp"

#include "platform/FailingWrites.hpp"
#include "platform/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;
using amf::Value;
using testing::ElementsAre;

class StoreTest : public testing::Test {
protected:
    // Looked up on each call, so no test holds a reference over closeAll().
    static Store& store() { return Store::open("Test"); }

    // Closing does not flush, so changes still waiting are lost here, as in a crash.
    static Store& restarted() {
        Store::closeAll();
        return store();
    }

    storage::Database database() const { return {file, storage::Database::Access::ReadWrite}; }

    TemporaryFolder folder;
    // The folder does not exist yet, and its name holds characters with a meaning in file URIs.
    // The host has to come before the path below, which is derived from it.
    Host host{{.dataFolder = folder.path() / "not yet? 100% there"}};
    fs::path file = host.dataFolder() / "Test.db";
};

TEST_F(StoreTest, KeepsWhatWasFlushedAndOnlyThat) {
    EXPECT_TRUE(store().empty());
    store().set("90° Back-In:width", 12.5);
    store().set("gone", 1);
    store().set("nothing", nullptr);
    ASSERT_TRUE(store().flush());
    store().remove("gone");
    EXPECT_THAT(store().keys(), ElementsAre("90° Back-In:width", "nothing"));
    ASSERT_TRUE(Store::flushAll());
    store().set("late", 2);
    EXPECT_EQ(store().get("late"), 2);

    EXPECT_THAT(restarted().keys(), ElementsAre("90° Back-In:width", "nothing"));
    EXPECT_EQ(store().get("90° Back-In:width"), 12.5);
    // 12.5 is stored as the AMF3 marker 05 and a big-endian double, null as the marker 01 alone. A
    // null value is thus an entry of its own and no removal.
    EXPECT_THAT(database().runForTexts("SELECT hex(value) FROM store ORDER BY key"),
                ElementsAre("054029000000000000", "01"));

    store().clear();
    ASSERT_TRUE(store().flush());
    EXPECT_TRUE(restarted().empty());
}

TEST_F(StoreTest, AFailedCommitIsUndoneWhileOtherChangesAreTriedAgain) {
    ASSERT_TRUE(store().commit({{"slot", "saved"}}));
    {
        const FailingWrites failing("Test");
        store().set("speed", 7);
        EXPECT_FALSE(store().flush());
        // The failed commit must restore each of its keys: "slot" to what is on disk, "speed" to
        // the 7 still waiting, and "new" to nothing. Only the earlier set() is then written by the
        // next flush.
        EXPECT_FALSE(store().commit({{"slot", "lost"}, {"speed", 9}, {"new", 1}}));
        EXPECT_EQ(store().get("slot"), "saved");
        EXPECT_EQ(store().get("speed"), 7);
    }
    EXPECT_TRUE(store().flush());

    EXPECT_THAT(restarted().keys(), ElementsAre("slot", "speed"));
    EXPECT_EQ(store().get("slot"), "saved");
    EXPECT_EQ(store().get("speed"), 7);
}

TEST_F(StoreTest, StillReadsOnAFullDisk) {
    ASSERT_TRUE(store().commit({{"slot", "saved"}}));
    // Closed first, so that even opening the file happens under the limit.
    Store::closeAll();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit none{0, usual.rlim_max};

    // Writing beyond the limit raises SIGXFSZ, which would end the process by default; ignored, it
    // lets the write fail with an error. The limit is therefore set after this and lifted before
    // the handler returns.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    const Value read = store().get("slot");
    store().set("speed", 7);
    const bool flushed = store().flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    // Checked only now because the test's own output may go to a file, which the limit would have
    // stopped too.
    EXPECT_EQ(read, "saved");
    EXPECT_FALSE(flushed);
    EXPECT_TRUE(store().flush());
    EXPECT_THAT(restarted().keys(), ElementsAre("slot", "speed"));
}

TEST_F(StoreTest, RunsInMemoryUntilItsFolderCanBeMade) {
    // A file with the folder's name keeps the folder from being made. The value stays readable
    // meanwhile and is written once the way is free.
    std::ofstream(host.dataFolder()) << "in the way";
    store().set("speed", 7);
    EXPECT_FALSE(store().flush());
    EXPECT_THAT(store().keys(), ElementsAre("speed"));

    fs::remove(host.dataFolder());
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(restarted().get("speed"), 7);
}

TEST_F(StoreTest, MovesADamagedFileAsideAndStartsEmpty) {
    // In turn: no database at all, one cut in half, one with 256 bytes overwritten at offset
    // 16384, and a sound one whose table lacks the expected column.
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file) << "This is no database, but it is long enough to be taken for the start of one."; },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
        [&] { std::fstream(file).seekp(0x4000) << std::string(0x100, '\xFF'); },
        [&] { database().run("ALTER TABLE store RENAME COLUMN key TO other"); },
    };
    for (int number = 1; const auto& damage : damages) {
        SCOPED_TRACE(number);
        // The long value makes the file large enough for the cut and the overwriting to hit pages
        // in use.
        ASSERT_TRUE(store().commit({{"long", std::string(100'000, 'x')}}));
        Store::closeAll();
        damage();
        const auto damaged = readFile(file);

        EXPECT_TRUE(store().empty());
        // The damaged file is kept byte for byte, and each further one gets the next number
        // instead of replacing the last.
        EXPECT_TRUE(readFile(file.string() + ".damaged-" + std::to_string(number++)) == damaged);
        EXPECT_TRUE(store().commit({{"speed", 7}}));
        EXPECT_EQ(restarted().get("speed"), 7);
    }
}

TEST_F(StoreTest, KeepsTheBytesOfAValueThatDoesNotDecode) {
    ASSERT_TRUE(store().commit({{"sound", 1}}));
    database().run("INSERT INTO store VALUES('read', x'0A00'), ('unread', x'FF'), ('empty', x'')");
    EXPECT_EQ(store().get("read"), Value());
    // Overwriting "read" must first put its undecodable bytes aside under a damaged key; "sound"
    // decodes and is simply replaced.
    ASSERT_TRUE(store().commit({{"read", 2}, {"sound", 2}}));
    database().run("UPDATE store SET value = x'0600' WHERE key = 'read'");

    store().clear();
    ASSERT_TRUE(store().flush());

    EXPECT_TRUE(store().empty());
    // The numbers count per key: "read" was put aside twice, while the other two are first put
    // aside by clear(). The store itself does not list these entries, so it still counts as empty.
    EXPECT_THAT(database().runForTexts("SELECT key || '=' || hex(value) FROM store ORDER BY key"),
                ElementsAre("damaged:1:empty=", "damaged:1:read=0A00", "damaged:1:unread=FF", "damaged:2:read=0600"));
}

TEST_F(StoreTest, TwoCopiesSeeAndKeepEachOthersChanges) {
    Store other(file);
    ASSERT_TRUE(store().commit({{"slots", Value::array()}, {"speed", 5}}));
    ASSERT_TRUE(other.commit({{"slots", other.get("slots").withElement(0, "theirs")}, {"speed", 9}}));
    // Reading sees the other store's element, so adding to the array keeps it. Only the named keys
    // are written, so the other's speed of 9 survives.
    ASSERT_TRUE(store().commit({{"slots", store().get("slots").withElement(1, "ours")}}));

    EXPECT_EQ(other.get("slots"), Value::array({"theirs", "ours"}));
    EXPECT_EQ(restarted().get("speed"), 9);
}

TEST_F(StoreTest, AKilledWriterLeavesWholeTransactions) {
    for (int round = 0; round < 5; ++round) {
        const int before = store().get("a").intOr(0);
        // A database connection must not be carried over a fork, so it is closed first and parent
        // and child each open their own.
        Store::closeAll();
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Both counters belong to one transaction, and the 200,000 bytes between them lengthen
            // the writing, so the kill is likely to fall into the middle of one.
            for (int count = before + 1;
                 store().commit({{"a", count}, {"pad", std::string(200'000, 'x')}, {"z", count}});)
                ++count;
            // Reached only if a commit fails, and then the check for a signal below fails. Unlike
            // a return, it leaves the parent's temporary folder alone.
            _exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);

        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_GE(store().get("a").intOr(0), before);
        EXPECT_EQ(store().get("a"), store().get("z"));
    }
    // A half-finished transaction has to be rolled back on opening, not taken for a damaged file.
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

} // namespace
} // namespace platform
