/*
 * Sets up adverse conditions for a random run: changing surroundings, a documents folder with
 * sound, old and damaged recordings, a spoilt data file and damaged stores. Each function draws
 * its choices from the dice passed in, so the same draws give the same mishaps.
 */
#include "stress/random_user/Mishaps.hpp"

#include "amf/Reader.hpp"
#include "amf/Writer.hpp"
#include "driver/DataFiles.hpp"
#include "platform/Store.hpp"
#include "stress/Damage.hpp"
#include "stress/Simulators.hpp"

#include <fstream>

namespace stress {
namespace {

namespace fs = std::filesystem;
using platform::OperatingSystem;
using Outcome = platform::SaveResult::Outcome;

constexpr OperatingSystem SYSTEMS[] = {OperatingSystem::Desktop, OperatingSystem::Android, OperatingSystem::IOS};
constexpr Outcome OUTCOMES[] = {Outcome::Saved, Outcome::Cancelled, Outcome::Failed, Outcome::Unavailable};
constexpr int DAMAGES_PER_STORE = 3;

/// The file browser sorts by date, so a file's date may not depend on when the run takes place.
void setDate(const fs::path& path, Dice& dice) {
    constexpr int MOST_DAYS = 20'000;
    // Counts days from the start of 1970, so a draw of 365 gives the first day of the following
    // year.
    const std::chrono::sys_seconds date(std::chrono::days(dice.below(MOST_DAYS)));
    fs::last_write_time(path, std::chrono::file_clock::from_sys(date));
}

void putDocument(const fs::path& path, const platform::Bytes& bytes, Dice& dice) {
    if (const std::error_code error = platform::writeFile(path, bytes))
        throw std::system_error(error, path.string());
    // Has to follow the writing, which sets the date to the present.
    setDate(path, dice);
}

} // namespace

void changeSurroundings(driver::Surroundings& surroundings, Dice& dice) {
    surroundings.operatingSystem = dice.pick(SYSTEMS);
    surroundings.hasTouchScreen = dice.oneIn(2);
    surroundings.canVibrate = dice.oneIn(2);
    surroundings.saveResult = {dice.pick(OUTCOMES), "The disk is full"};
}

void stockDocuments(const driver::Surroundings& surroundings, Dice& dice) {
    const fs::path& folder = surroundings.documentsFolder;
    fs::create_directory(folder / "Old drives");
    putDocument(folder / "Old drives" / "empty.dkx", {}, dice);
    // Creating the file inside changed the folder's own date, so this comes after it.
    setDate(folder / "Old drives", dice);
    for (const auto& [name, content] : driver::dataFiles()) {
        if (!name.ends_with(".hcr"))
            continue;
        const amf::Value record = amf::decode(platform::Bytes(content.begin(), content.end()));
        // For a file a.hcr this writes a.dkx, a (old).DKX and a (damaged).dkx, the second with an
        // upper-case ending.
        const auto put = [&, stem = fs::path(name).stem().string()](const char* ending, const amf::Value& value) {
            putDocument(folder / (stem + ending), amf::encode(value), dice);
        };
        put(".dkx", record);
        put(" (old).DKX", record.withMember("serializationVersion", nullptr));
        put(" (damaged).dkx", damaged(record, dice));
    }
}

void damageDataFile(driver::Options& options, Dice& dice) {
    const auto& [name, content] = dice.pick(driver::dataFiles());
    // Leaves no content, an empty text or a beginning that is at least one byte shorter than the
    // whole.
    const std::optional<std::string> remains[] = {std::nullopt, "", content.substr(0, dice.below(content.size()))};
    options.files[name] = dice.pick(remains);
}

void damageStores(const fs::path& dataFolder, Dice& dice) {
    for (const Simulator& simulator : SIMULATORS) {
        platform::Store store(dataFolder / (simulator.store + std::string(".db")));
        // Only values change below, so the keys read once stay right for all rounds.
        const std::set<std::string> keys = store.keys();
        for (int i = 0; i < DAMAGES_PER_STORE && !keys.empty(); ++i) {
            // Of two keys the one with more in it, or the slots would hardly ever be hit.
            const std::string key =
                std::max({dice.pick(keys), dice.pick(keys)}, [&](const auto& one, const auto& other) {
                    return store.get(one).weight() < store.get(other).weight();
                });
            // The value is read again each time, so a key drawn twice gets damage on top of
            // damage.
            store.set(key, damaged(store.get(key), dice));
        }
        store.flush();
    }
}

} // namespace stress
