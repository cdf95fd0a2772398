// Walks through the application on the reference screens and writes a picture of each stop, a folder to a screen.

#include "tour/Tour.hpp"

#include <fmt/format.h>

namespace {

using tour::Chapter;

std::vector<std::string> chapterNames() {
    std::vector<std::string> names;
    for (const auto& chapter : Chapter::all())
        names.push_back(chapter.first);
    return names;
}

bool isChapter(const std::string& name) {
    return Chapter::all().contains(name);
}

bool isScreen(const std::string& name) {
    return std::ranges::count(driver::REFERENCE_SCREENS, name, &driver::ReferenceScreen::name) > 0;
}

/// Where no name of a kind is given, all of that kind are wanted.
bool isWanted(const std::string& name, const std::vector<std::string>& given, bool (*isOfKind)(const std::string&)) {
    return std::ranges::none_of(given, isOfKind) || std::ranges::count(given, name) > 0;
}

/// Tells whether the chapter got to its end without an error.
bool walk(const std::filesystem::path& folder, const std::string& chapter, const driver::ReferenceScreen& reference) {
    std::vector<std::string> errors;
    try {
        tour::Tour tour(folder / reference.name, chapter, reference.screen);
        Chapter::all().at(chapter)(tour);
        errors = tour.errors;
    } catch (const std::exception& error) {
        errors = {error.what()};
    }
    for (const std::string& error : errors)
        fmt::print(stderr, "{} on the {}: {}\n", chapter, reference.name, error);
    return errors.empty();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> names(argv + std::min(argc, 2), argv + argc);
    if (argc < 2 || !std::ranges::all_of(names, [](auto& name) { return isChapter(name) || isScreen(name); })) {
        fmt::print(stderr, "Usage: haulcraft-tour FOLDER [CHAPTER...] [SCREEN...]\nChapters: {}\n",
                   fmt::join(chapterNames(), ", "));
        return EXIT_FAILURE;
    }

    bool succeeded = true;
    for (const std::string& chapter : chapterNames()) {
        for (const driver::ReferenceScreen& reference : driver::REFERENCE_SCREENS) {
            if (isWanted(chapter, names, isChapter) && isWanted(reference.name, names, isScreen))
                succeeded &= walk(argv[1], chapter, reference);
        }
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
