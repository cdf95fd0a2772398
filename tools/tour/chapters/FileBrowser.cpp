// The file browser from which a replay file is imported, over a folder of sample files.

#include "haulcraft/modules/parking/ui/ReplayImport.hpp"
#include "platform/TemporaryFolder.hpp"
#include "tour/Tour.hpp"

#include <fstream>

namespace tour {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

/// A day's drives, the last changed first, and a folder of older ones.
void fillDocuments(const fs::path& documents) {
    // A name that ends in a slash becomes a folder; the others become files with their own name as
    // content.
    const char* const names[] = {"Archive/",       "Alley Dock, second try.dkx",
                                 "alley dock.dkx", "Blindside back-in at the Dock 14 warehouse with a long trailer.dkx",
                                 "Parallel.DKX",   "Pull-through.dkx",
                                 "notes.txt",      "drive.hcr"};
    const sys_days day = year{2026} / March / 14;
    int minute = 0;
    for (const char* name : names) {
        const fs::path path = documents / name;
        if (path.filename().empty())
            fs::create_directories(path);
        else
            std::ofstream(path) << name;
        // The minutes add up from 08:00: the first entry gets 08:37, the second 09:14 and the
        // eighth 12:56. Fixed times keep the order by date the same in each run. For a folder,
        // parent_path() just takes off the final slash.
        fs::last_write_time(path.filename().empty() ? path.parent_path() : path,
                            file_clock::from_sys(sys_seconds(day + hours(8) + minutes(minute += 37))));
    }
}

void browse(Tour& tour) {
    // Declared before the import, so the folder is removed after the import is gone.
    const platform::TemporaryFolder documents;
    fillDocuments(documents.path());
    tour.surroundings.documentsFolder = documents.path();
    // Comes after the folder is set, so that the application starts with it.
    tour.restart();
    tour.press(Key::P);
    tour.stepUntil([&] { return tour.shows("Dockhand"); });

    const auto import = scene::makeOwned<haulcraft::parking::ReplayImport>();
    tour.step();
    tour.shoot("by-name");
    tour.tap("Sort by Date");
    tour.shoot("newest-first");
    // Nothing was put into this folder, so it shows the browser without entries.
    tour.tap("Archive");
    tour.shoot("empty-folder");
    tour.tap("Cancel");
}

const Chapter chapter("files", browse);

} // namespace
} // namespace tour
