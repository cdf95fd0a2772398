/*
 * Forks a child that runs the driver and saves one thing in an endless loop, while the parent
 * keeps the reading end of a pipe. The child writes a note before and after each opening and the
 * last step of each save, so the parent can tell which step a kill cut short. Notes already in the
 * pipe outlive the child, so nextNote() still returns them after kill().
 */
#include "stress/kill/Victim.hpp"

#include "haulcraft/Haulcraft.hpp"
#include "stress/Errands.hpp"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace stress {
namespace {

namespace fs = std::filesystem;
using Kind = Victim::Note::Kind;

// Notes go through a pipe as they lie in memory.
static_assert(std::is_trivially_copyable_v<Victim::Note>);

[[noreturn]] void saveForever(const fs::path& folder, const SavedThing& thing, int serial, int pipe) {
    const auto tell = [&](const Victim::Note& note) {
        if (write(pipe, &note, sizeof note) != sizeof note)
            _exit(EXIT_FAILURE);
    };
    // A killed driver cannot remove its temporary folder.
    setenv("TMPDIR", folder.c_str(), 1);
    driver::Driver app({.screen = driver::PHONE, .dataFolder = folder / "data"});
    for (;; ++serial) {
        if (!app.root().activeModule()) {
            tell({Kind::Opening});
            open(app, thing.simulator);
            tell({Kind::Opened});
        }
        // Done before the Saving note, so that the time between the two notes covers the last step
        // alone.
        const PreparedSave save = thing.prepare(app, thing, serial);
        tell({Kind::Saving, save.change});
        save.finish(app);
        if (!app.errors.empty() || app.shows("Unable to save"))
            throw std::runtime_error("A save failed");
        tell({Kind::Saved, save.change});
    }
}

} // namespace

Victim::Victim(const fs::path& folder, const SavedThing& thing, int firstSerial) {
    int ends[2];
    if (pipe(ends) != 0 || (process_ = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    if (process_ == 0) {
        close(ends[0]);
        try {
            saveForever(folder, thing, firstSerial, ends[1]);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(EXIT_FAILURE);
        }
    }
    // With a writing end left open here, read() would wait forever once the child has died.
    close(ends[1]);
    pipe_ = ends[0];
}

Victim::~Victim() {
    if (process_ > 0) {
        ::kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    close(pipe_);
}

std::optional<Victim::Note> Victim::nextNote() {
    Note note{};
    return read(pipe_, &note, sizeof note) == sizeof note ? std::optional(note) : std::nullopt;
}

void Victim::kill() {
    ::kill(process_, SIGKILL);
    int status = 0;
    // Zero tells the destructor that the child is already reaped, as its id may by then belong to
    // another process.
    waitpid(std::exchange(process_, 0), &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("The application ended before it was killed");
}

} // namespace stress
