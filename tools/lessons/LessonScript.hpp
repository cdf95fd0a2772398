#pragma once

#include "platform/Key.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lessons {

/// Keys held together for a while; none is a wait with the pedals and the wheel let go.
struct Stretch {
    std::vector<platform::Key> keys;
    int frames = 0;
    /// The line of the script, for messages.
    int line = 0;
};

/// A drive written as a short script of control inputs:
///
///     name Alley Dock, Small Lot
///     lot 90° Back-In
///     maneuvering-space 135
///     hold Up 2.5            # seconds
///     hold Down+Left 1
///     wait 2
///
/// Blank lines and what follows a `#` are ignored.
struct LessonScript {
    std::string name;
    std::string lot;
    /// Feet; the lot's default where not given.
    std::optional<double> maneuveringSpace;
    std::vector<Stretch> stretches;

    /// Throws `std::runtime_error` naming the line that cannot be read.
    static LessonScript read(const std::filesystem::path& file);
};

} // namespace lessons
