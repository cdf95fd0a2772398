// One edit of a long duty log by the keyboard: the key, the step that lays out the graph, the clocks and the tabs
// again, and the frame's quads, without drawing them.

#include "Modules.hpp"
#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/modules/hos/HOSSave.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using driver::Key;
using namespace haulcraft::hos;

constexpr int ENTRIES = 1500;
/// 1,500 quarter hours fill 15 2/3 of the 16 days that a log may hold.
constexpr double ENTRY_SECONDS = 15 * 60;

DutyLogModel longLog() {
    DutyLogModel log{Time()};
    for (int entry = 0; entry < ENTRIES; ++entry)
        log.addEntry({DUTY_STATUSES[entry % DUTY_STATUSES.size()], ENTRY_SECONDS});
    return log;
}

void press(scene::Engine& engine, Key key) {
    engine.handle(platform::KeyInput{.key = key, .down = true});
    engine.handle(platform::KeyInput{.key = key, .down = false});
}

void dutyLogEdit(benchmark::State& state) {
    driver::Driver driver(driver::Options{});
    open(driver, HOURS_OF_SERVICE);
    driver.root().closeActiveModule();
    driver.step();
    if (!HOSSave::autoSave({.log = longLog()}))
        throw std::runtime_error("The log could not be stored");
    open(driver, HOURS_OF_SERVICE);
    driver.wait(0.5);
    const DutyLogController& log = driver.get<HOSSession>().logController();
    scene::Engine& engine = driver.engine();

    const double before = log.log().entries().back().duration;
    bool longer = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Longer and shorter in turns, so that the log keeps its length.
        press(engine, longer ? Key::Right : Key::Left);
        engine.step();
        benchmark::DoNotOptimize(engine.buildFrame());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (longer && log.log().entries().back().duration == before)
            state.SkipWithError("The key did not change the log");
        longer = !longer;
    }
    state.counters["entries"] = double(log.log().entries().size());
}
BENCHMARK(dutyLogEdit)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
