#pragma once

#include "stress/kill/Saves.hpp"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>

namespace stress {

/// A process that runs the application and saves one thing over and over, telling of each step, until it is killed.
class Victim {
public:
    struct Note {
        enum class Kind { Opening, Opened, Saving, Saved };

        Kind kind;
        /// What the save changes.
        Change change;
        std::chrono::steady_clock::time_point time = std::chrono::steady_clock::now();
    };

    /// The stores lie in `folder`/data.
    Victim(const std::filesystem::path& folder, const SavedThing& thing, int firstSerial);
    ~Victim();
    Victim(const Victim&) = delete;
    Victim& operator=(const Victim&) = delete;

    /// Waits for it. Nothing once the process has ended and all its notes have been read.
    std::optional<Note> nextNote();
    /// Sends SIGKILL. Throws when the process had ended in another way.
    void kill();

private:
    pid_t process_ = 0;
    int pipe_ = -1;
};

} // namespace stress
