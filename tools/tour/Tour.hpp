#pragma once

#include "driver/Driver.hpp"

namespace tour {

using platform::Key;

/// The driver of one chapter on one reference screen, which names and saves its pictures.
class Tour final : public driver::Driver {
public:
    /// Starts the full edition.
    Tour(std::filesystem::path folder, std::string chapter, const platform::Screen& screen);

    /// Writes "<chapter>-<number>-<name>.png", and warns of any text that does not fit.
    void shoot(std::string_view name);
    void switchTo(const haulcraft::Edition& edition);

private:
    std::filesystem::path folder_;
    std::string chapter_;
    int pictures_ = 0;
};

/// A walk through one part of the application. Defining one adds it to the tour:
/// `const Chapter chapter("shell", [](Tour& tour) { ... });`
class Chapter {
public:
    using Walk = void (*)(Tour&);

    Chapter(const char* name, Walk walk) { all().emplace(name, walk); }

    static std::map<std::string, Walk>& all();
};

} // namespace tour
