// Writes a first input for each fuzz target: the stores as the modules themselves fill them, one AMF 3 object each,
// and the replay files that are given, which also go into the parking store's slots.
// Usage: fuzz-seeds FOLDER [REPLAY-FILE...]

#include "Lots.hpp"
#include "amf/Writer.hpp"
#include "haulcraft/modules/hos/HOSSave.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/recording/RecordingLoader.hpp"
#include "haulcraft/modules/scaling/ScalingSave.hpp"
#include "platform/Files.hpp"
#include "platform/Host.hpp"
#include "platform/Store.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace haulcraft;

/// Copies each replay file among the replay target's seeds, and stores the drives in the slots.
void addReplays(const std::vector<fs::path>& files, const fs::path& folder) {
    // Made even when no replay files are given, so the replay target still has a folder of seeds.
    fs::create_directories(folder);
    int slot = 0;
    for (const fs::path& file : files) {
        const std::optional<platform::Bytes> bytes = platform::readFile(file);
        if (!bytes)
            std::exit(EXIT_FAILURE);
        // Only the file name is kept, so of two given files with the same name in different
        // folders the later one wins. Overwriting also lets the tool run again over a folder that
        // it filled before.
        fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
        // A file in which no drive is found still stays a seed. The slot moves on only with a
        // saved drive, so such files leave no gap in the numbering.
        if (const auto row = haulcraft::parking::RecordingLoader::parseRecording(*bytes, slot)) {
            if (!parking::ParkingSave::saveRecording({row->name, row->type, row->recording(), slot++}))
                std::exit(EXIT_FAILURE);
        }
    }
}

void fillParking() {
    parking::ParkingSave::initSave();
    parking::TractorProperties tractor;
    // Assigns only the dimensions part of the properties, through its base class; the other fields
    // keep their defaults until they are set one by one, as the name is below.
    static_cast<parking::TractorDimensions&>(tractor) = {.cabWidth = 8,
                                                         .cabLength = 9,
                                                         .noseToSteer = 2.5,
                                                         .tireDiameter = 3.4,
                                                         .wheelBase = 19,
                                                         .rearDriveLength = 9,
                                                         .rearDriveWidth = 7,
                                                         .driveAxleSeparation = 4.3,
                                                         .dualTireWidth = 1.8,
                                                         .minimumTurningDiameter = 60};
    tractor.name = "Day cab";
    parking::TrailerProperties trailer;
    static_cast<parking::TrailerDimensions&>(trailer) = {.trailerWidth = 8.5,
                                                         .trailerLength = 53,
                                                         .trailerAxleSeparation = 4,
                                                         .noseToKingpin = 3,
                                                         .kcraMin = 36,
                                                         .kcraMax = 41,
                                                         .currentKCRA = 40};
    // Stores the same pair at indexes 0 and 1, so that the selected index 1 set below names a
    // stored vehicle.
    for (int index = 0; index < 2; ++index) {
        if (!parking::ParkingSave::saveCustomVehicle(tractor, trailer, index))
            std::exit(EXIT_FAILURE);
    }
    parking::ParkingSave::setSelectedTractorIndex(1);
    parking::ParkingSave::setScenarioName("Alley dock");
    // Both distances go under the lot selected just above, because the parking target asks for the
    // distances of whichever lot the store names.
    parking::ParkingSave::setFarWallDistance("Alley dock", 120);
    parking::ParkingSave::setSpaceBetweenTrucks("Alley dock", 12);
    parking::ParkingSave::setLastFileBrowseDirectory("/home");
    parking::ParkingSave::flush();
}

void fillScaling() {
    scaling::ScalingSave::initSave();
    scaling::ScalingSave::setNumLaunches(2);
    scaling::ScalingSave::setCargo(40'000);
    scaling::ScalingSave::setCargoPosition(12.5);
    scaling::ScalingSave::setFuelLevel(150);
    scaling::ScalingSave::setFifthWheel(3);
    scaling::ScalingSave::setTrailerWheel(5);
}

void fillHours() {
    hos::HOSSave::initSave();
    hos::DutyLogModel log(hos::Time(6, 30));
    // One entry for each duty status, so that the seed's log holds all of them.
    for (const hos::DutyStatusType type : hos::DUTY_STATUSES)
        log.addEntry({type, 5400});
    const hos::HOSSaveData save{.name = "Monday", .type = hos::HOSSaveData::Type::USER_SAVE, .log = log};
    // The same log is stored as a session and as the auto-save, so that a target reading either
    // finds entries to work on.
    if (!hos::HOSSave::saveSession(save) || !hos::HOSSave::autoSave({.name = "", .log = log, .saveIndex = -1}))
        std::exit(EXIT_FAILURE);
    hos::HOSSave::setLastExploreTime(3600);
}

// Does the reverse of `fuzz::fillStore`: each key becomes a member's name and its stored value the
// member's value, so a target given the file can fill its store with the same entries.
void writeSeed(const char* store, const fs::path& file) {
    platform::Store& from = platform::Store::open(store);
    std::vector<amf::Member> members;
    for (const std::string& key : from.keys())
        members.push_back({key, from.get(key)});
    const std::vector<std::uint8_t> bytes = amf::encode(amf::Value::object(members));
    // The reader's own target starts from all three.
    for (const fs::path& copy : {file, file.parent_path().parent_path() / "amf" / file.parent_path().filename()}) {
        // For `dockdrill/modules` the second path is `amf/dockdrill`: the target's folder name
        // becomes the file name, which keeps the three copies apart.
        fs::create_directories(copy.parent_path());
        // A result that tests true is the failure here, the opposite of the save calls above.
        if (platform::writeFile(copy, bytes))
            std::exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "Usage: fuzz-seeds FOLDER [REPLAY-FILE...]\n");
        return EXIT_FAILURE;
    }
    const fs::path folder = argv[1];
    const fs::path stores = folder / "stores";
    // A failing run leaves through `std::exit` and skips the removal at the end, so stores from an
    // earlier run may still lie here and would mix into the seeds.
    fs::remove_all(stores);
    platform::Host host({.identifier = "com.roadmere.haulcraft", .dataFolder = stores});
    // Comes before the replays, because it initialises the parking save that they are stored in.
    fillParking();
    // A drive names its lot, so the lots have to be known before any replay is parsed.
    fuzz::knowTheLots();
    addReplays({argv + 2, argv + argc}, folder / "replay");
    fillScaling();
    fillHours();
    writeSeed(parking::ParkingSave::SAVE_NAME, folder / "dockdrill" / "modules");
    writeSeed(scaling::ScalingSave::SAVE_NAME, folder / "scaling" / "modules");
    writeSeed(hos::HOSSave::SAVE_NAME, folder / "savename" / "modules");
    // The stores are closed before their folder is deleted, and only after every seed has been
    // read from them.
    platform::Store::closeAll();
    fs::remove_all(stores);
    return EXIT_SUCCESS;
}
