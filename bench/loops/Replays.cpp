// The parking store with seven drives of ten minutes in its replay slots: changing a setting, against the same in an
// empty store; reading the slots, which is what the replay list shows; opening that list; and saving a drive into a
// slot.

#include "Modules.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/ui/controls/ParkingSaveListItemRenderer.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using driver::Key;
using haulcraft::parking::ParkingSave;
using haulcraft::parking::SaveData;
using haulcraft::parking::SaveType;

constexpr int DRIVE_FRAMES = 10 * 60 * platform::STEPS_PER_SECOND;
constexpr int SLOTS = 7;
constexpr int SWING_FRAMES = 90;
constexpr int MOST_STEPS = 60;
constexpr int CLOSING_STEPS = 3;

/// The parking simulator after a drive of ten minutes, with that drive in every slot or in none.
class StoredDrives {
public:
    explicit StoredDrives(bool filled) {
        open(driver_, PARKING);
        // Forwards and back along a line; a truck that stands still pauses its recording.
        driver_.press(Key::Up);
        while (session().getLastRecording()->length() < DRIVE_FRAMES && session().getLastRecording()->isRecording()) {
            driver_.hold(Key::Up, SWING_FRAMES);
            driver_.hold(Key::Down, SWING_FRAMES);
        }
        drive_ = session().serializeLastDrive();
        if (!drive_ || drive_->length() < DRIVE_FRAMES)
            throw std::runtime_error("The drive was not recorded whole");
        for (int slot = 0; filled && slot < SLOTS; ++slot) {
            if (!ParkingSave::saveRecording(savedDrive(slot)))
                throw std::runtime_error("A drive could not be stored");
        }
    }

    driver::Driver& driver() { return driver_; }
    haulcraft::parking::ParkingSession& session() const { return driver_.get<haulcraft::parking::ParkingSession>(); }
    SaveData savedDrive(int slot) const { return {"Ten minutes", SaveType::USER_SAVE, drive_, slot}; }
    /// The size of the store's file, in MiB.
    double storeMebibytes() const {
        for (const auto& file : std::filesystem::recursive_directory_iterator(driver_.dataFolder())) {
            if (file.path().filename() == std::string(ParkingSave::SAVE_NAME) + ".db")
                return double(file.file_size()) / (1 << 20);
        }
        return 0;
    }

private:
    driver::Driver driver_{driver::Options{}};
    std::shared_ptr<haulcraft::parking::SerializableRecording> drive_;
};

template <class Action>
void timeEach(benchmark::State& state, const Action& action) {
    for (auto _ : state) {
        const auto start = Clock::now();
        action();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

/// Two top speeds in turns, each written out as the settings panel does.
void changeSetting(benchmark::State& state, bool filled) {
    const StoredDrives drives(filled);
    int level = 0;
    timeEach(state, [&] {
        ParkingSave::setTopSpeed(1 + (++level % 2));
        ParkingSave::flush();
    });
}
BENCHMARK_CAPTURE(changeSetting, emptyStore, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(changeSetting, sevenReplays, true)->UseManualTime()->Unit(benchmark::kMillisecond);

void readReplaySlots(benchmark::State& state) {
    const StoredDrives drives(true);
    std::size_t slots = 0;
    timeEach(state, [&] { slots = ParkingSave::getSavedRecordings().size(); });
    state.counters["slots"] = double(slots);
}
BENCHMARK(readReplaySlots)->UseManualTime()->Unit(benchmark::kMillisecond);

/// R between drives, the steps until the list shows its rows, and the frame's quads; the list is closed again untimed.
void openReplayList(benchmark::State& state) {
    StoredDrives drives(true);
    driver::Driver& user = drives.driver();
    user.press(Key::Space);
    const auto rows = [&] { return user.findAll<haulcraft::parking::ParkingSaveListItemRenderer>().size(); };
    std::size_t shown = 0;
    int steps = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        user.keyDown(Key::R);
        user.keyUp(Key::R);
        int taken = 2;
        for (; rows() == 0 && taken < MOST_STEPS; ++taken)
            user.step();
        user.engine().buildFrame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        shown = rows();
        steps = std::max(steps, taken);
        user.press(Key::R);
        user.step(CLOSING_STEPS);
        if (rows() != 0)
            state.SkipWithError("The replay list did not close");
    }
    state.counters["rows"] = double(shown);
    state.counters["most steps"] = steps;
}
BENCHMARK(openReplayList)->UseManualTime()->Unit(benchmark::kMillisecond);

void saveDrive(benchmark::State& state) {
    const StoredDrives drives(true);
    timeEach(state, [&] {
        if (!ParkingSave::saveRecording(drives.savedDrive(SLOTS - 1)))
            state.SkipWithError("The drive could not be saved");
    });
    state.counters["store MiB"] = drives.storeMebibytes();
}
BENCHMARK(saveDrive)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
