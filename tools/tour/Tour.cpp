/*
 * Saves the numbered pictures of a chapter and keeps the register that Chapter objects enter
 * themselves in.
 */
#include "tour/Tour.hpp"

#include <fmt/core.h>

namespace tour {

Tour::Tour(std::filesystem::path folder, std::string chapter, const platform::Screen& screen)
    : Driver({.screen = screen}), folder_(std::move(folder)), chapter_(std::move(chapter)) {}

void Tour::shoot(std::string_view name) {
    step();
    const std::filesystem::path file = folder_ / fmt::format("{}-{:02}-{}.png", chapter_, ++pictures_, name);
    saveScreenshot(file);
    fmt::print("{}\n", file.string());
    for (const std::string& text : illFittingTexts())
        fmt::print("  does not fit: {}\n", text);
}

void Tour::switchTo(const haulcraft::Edition& edition) {
    start({.screen = options().screen, .edition = edition});
}

// The map is made at the first call, so a chapter can register whatever order the source files are
// initialised in. A second chapter of the same name is ignored.
std::map<std::string, Chapter::Walk>& Chapter::all() {
    static std::map<std::string, Walk> chapters;
    return chapters;
}

} // namespace tour
