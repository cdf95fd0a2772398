// Kills the application with SIGKILL around its saves. After each kill every store has to open, and every slot and
// setting has to hold what the application had last finished saving there, or what it was saving just then. A drive
// has to be there whole and replayable.

#include "platform/TemporaryFolder.hpp"
#include "platform/storage/Database.hpp"
#include "stress/Dice.hpp"
#include "stress/kill/Saves.hpp"
#include "stress/kill/Victim.hpp"

#include <fmt/core.h>

#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace stress;
using Kind = Victim::Note::Kind;

/// After so many kills the stores are removed, so that kills also meet them while they are being created.
constexpr int KILLS_PER_INSTALLATION = 25;
constexpr int ODDS_OF_KILL_AT_OPENING = 6;
constexpr int MOST_SAVES_BEFORE_KILL = 4;
// Run 3 numbers its saves from 3000. The ranges stay apart as long as a run makes fewer than 1000
// saves, so content left by an earlier run cannot pass for that of a later one.
constexpr int SERIALS_PER_RUN = 1000;
/// The latest kill, in multiples of the time that the step took when it was last seen whole.
constexpr double LATEST_KILL = 1.2;

using Place = std::pair<const SavedThing*, int>;

std::string describe(const SavedThing& thing, const Change& change, const Content& before) {
    if (&thing.simulator != &PARKING)
        return fmt::format("saves of {}", thing.simulator.name);
    switch (change.kind) {
    case Change::Kind::Fill:
        return before.isEmpty() ? "drives saved into an empty slot" : "drives saved over another";
    case Change::Kind::Rename:
        return "drives renamed";
    case Change::Kind::Empty:
        return "drives deleted";
    }
    return "";
}

// Replays the notes of each victim into saved_, the state that the stores have to hold, and
// compares the two after the kill. The step in unfinished_ is the only one whose outcome is open.
class KillTest {
public:
    /// Kills around the saves of those things alone.
    explicit KillTest(std::vector<const SavedThing*> things) : things_(std::move(things)) {}

    void killOnce(int run) {
        // Runs 0, 25, 50 and so on start without stores. What was expected of them has to go too,
        // or the check would look for saves that were just removed.
        if (run % KILLS_PER_INSTALLATION == 0) {
            fs::remove_all(folder_.path() / "data");
            saved_.clear();
        }
        thing_ = things_[run % things_.size()];
        unfinished_.reset();
        Victim victim(folder_.path(), *thing_, run * SERIALS_PER_RUN);
        awaitMoment(victim);
        victim.kill();
        // Notes sent between the wake-up and the kill are still in the pipe. Left unread, a save
        // that had finished would count as unfinished or be missing from saved_.
        while (const auto note = victim.nextNote())
            take(*note);
        checkStores();
    }

    void printTally() const {
        for (const auto& [moment, kills] : tally_)
            fmt::print("{:5} {}\n", kills, moment);
        fmt::print("No store failed to open, and none of {} finished saves was lost:\n", finishedSaves_);
        for (const auto& [kind, saves] : finishedKinds_)
            fmt::print("{:5} {}\n", saves, kind);
    }

private:
    void awaitMoment(Victim& victim) {
        const bool atOpening = dice_.oneIn(ODDS_OF_KILL_AT_OPENING);
        const Kind step = atOpening ? Kind::Opening : Kind::Saving;
        for (int left = atOpening ? 1 : dice_.between(1, MOST_SAVES_BEFORE_KILL); left > 0;) {
            const auto note = victim.nextNote();
            if (!note)
                return;
            take(*note);
            // With left at 3, two saves run their course and the loop ends on the third Saving
            // note. That note has just gone through take(), so unfinished_ is set below.
            left -= note->kind == step;
        }
        // For a step that took 10 ms the kill falls within 12 ms of its note, so some kills come
        // after the end. A step not yet seen whole has a duration of zero and is hit at once.
        std::this_thread::sleep_until(unfinished_->time + durations_[{thing_, step}] * LATEST_KILL * dice_.fraction());
    }

    void take(const Victim::Note& note) {
        if (note.kind == Kind::Opening || note.kind == Kind::Saving) {
            unfinished_ = note;
            return;
        }
        // Both times were taken in the child, so a delay in reading the pipe does not lengthen the
        // step.
        durations_[{thing_, unfinished_->kind}] = note.time - unfinished_->time;
        unfinished_.reset();
        if (note.kind == Kind::Saved) {
            Content& content = saved_[{thing_, note.change.slot}];
            // Comes before the update, since the old content tells an empty slot from an occupied
            // one.
            ++finishedKinds_[describe(*thing_, note.change, content)];
            content = note.change.applyTo(content);
            ++finishedSaves_;
        }
    }

    /// On a copy, so that the next run meets the files just as the kill left them.
    void checkStores() {
        const platform::TemporaryFolder copy;
        if (fs::exists(folder_.path() / "data"))
            fs::copy(folder_.path() / "data", copy.path());
        for (const Simulator& simulator : SIMULATORS)
            checkIntegrity(copy.path() / (simulator.store + std::string(".db")));
        const platform::Host host({.dataFolder = copy.path()});
        const KnownLots lots;
        // Has to come before the comparison, as it may move saved_ on to the new state.
        ++tally_[settleUnfinishedSave()];
        for (const SavedThing& thing : savedThings()) {
            for (int slot = thing.firstSlot; slot < thing.firstSlot + thing.slots; ++slot) {
                // A slot without an entry gets an empty Content here, so a slot that no save has
                // touched has to be empty.
                const Content& expected = saved_[{&thing, slot}];
                if (const Content found = thing.read(slot); found != expected)
                    throw std::runtime_error(fmt::format("Slot {} of {} holds {}, not {}", slot, thing.simulator.name,
                                                         found.describe(), expected.describe()));
            }
        }
    }

    static void checkIntegrity(const fs::path& file) {
        using platform::storage::Database;
        if (fs::exists(file.string() + ".damaged-1"))
            throw std::runtime_error("The application found a store damaged: " + file.filename().string());
        // SQLite answers a single row, ok, for a sound file and otherwise lists the problems.
        if (const auto findings = Database(file, Database::Access::ReadWrite).runForTexts("PRAGMA integrity_check");
            findings.at(0) != "ok")
            throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), findings.front()));
    }

    /// Tells when the kill came.
    const char* settleUnfinishedSave() {
        if (!unfinished_)
            return "kills between two saves";
        if (unfinished_->kind == Kind::Opening)
            return "kills while a module opened its store";
        const Change& change = unfinished_->change;
        Content& content = saved_[{thing_, change.slot}];
        // Say the slot held 3000 and the save puts 3001 there. If 3001 is read, it becomes the
        // expected content; otherwise 3000 stays expected, and checkStores() throws if the slot
        // holds something else.
        if (const Content after = change.applyTo(content); thing_->read(change.slot) == after) {
            content = after;
            return "kills during a save, which left the new state";
        }
        return "kills during a save, which left the old state";
    }

    std::vector<const SavedThing*> things_;
    platform::TemporaryFolder folder_;
    Dice dice_{1};
    const SavedThing* thing_ = nullptr;
    std::optional<Victim::Note> unfinished_;
    std::map<Place, Content> saved_;
    std::map<std::pair<const SavedThing*, Kind>, std::chrono::duration<double>> durations_;
    std::map<std::string, int> tally_;
    int finishedSaves_ = 0;
    std::map<std::string, int> finishedKinds_;
};

/// Those of the simulator named, or all.
std::vector<const SavedThing*> thingsOf(std::string_view simulator) {
    // The addresses serve as keys in KillTest, so savedThings() has to return the same objects on
    // each call.
    std::vector<const SavedThing*> things;
    for (const SavedThing& thing : savedThings()) {
        if (simulator.empty() || thing.simulator.name == simulator)
            things.push_back(&thing);
    }
    return things;
}

} // namespace

int main(int argc, char** argv) {
    // atoi() gives 0 for text that is not a number, which leads to the usage message.
    const int kills = argc == 2 || argc == 3 ? std::atoi(argv[1]) : 0;
    const std::vector<const SavedThing*> things = thingsOf(argc == 3 ? argv[2] : "");
    if (kills <= 0 || things.empty()) {
        fmt::print(stderr, "Usage: haulcraft-kill-test KILLS [parking|scaling|hours]\n");
        return EXIT_FAILURE;
    }
    KillTest test(things);
    for (int run = 0; run < kills; ++run) {
        try {
            test.killOnce(run);
        } catch (const std::exception& error) {
            fmt::print(stderr, "Kill {}: {}\n", run + 1, error.what());
            return EXIT_FAILURE;
        }
    }
    test.printTally();
    return EXIT_SUCCESS;
}
