// Opening each module from the select screen, up to the first frame that shows it drawn: its key, the steps in which
// it reads its files and builds its screens, and the drawing at 1920 x 1080. Each module is timed at its first opening
// in a run, which reads the data files that are read only once, and again later.

#include "Modules.hpp"
#include "haulcraft/Haulcraft.hpp"
#include "platform/Window.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using driver::Driver;

/// Tells the seconds and the steps that opening took, up to the first frame drawn.
std::pair<double, int> timeOpening(Driver& driver, const Module& module) {
    const auto start = Clock::now();
    const int steps = open(driver, module);
    driver.engine().window().gpu().finish();
    return {std::chrono::duration<double>(Clock::now() - start).count(), steps};
}

void close(Driver& driver) {
    driver.root().closeActiveModule();
    driver.step(2);
}

void openModule(benchmark::State& state, const Module& module, bool firstTime) {
    Driver driver({.drawFrames = true});
    int steps = 0;
    for (auto _ : state) {
        if (firstTime) {
            driver.restart();
            // What the start drew is no part of the opening.
            driver.engine().window().gpu().finish();
        }
        const auto [seconds, taken] = timeOpening(driver, module);
        state.SetIterationTime(seconds);
        steps = std::max(steps, taken);
        close(driver);
    }
    state.counters["most steps"] = steps;
}

BENCHMARK_CAPTURE(openModule, parking, PARKING, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openModule, scaling, SCALING, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openModule, hoursOfService, HOURS_OF_SERVICE, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openModule, parkingFirstInARun, PARKING, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openModule, scalingFirstInARun, SCALING, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openModule, hoursOfServiceFirstInARun, HOURS_OF_SERVICE, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
