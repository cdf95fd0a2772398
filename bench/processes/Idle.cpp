// Leaves each screen alone under the real main loop, with its pacing, and tells how many frames it drew and how much
// of a core it took meanwhile.
//
// Usage: haulcraft-idle [SECONDS]. Each screen is reached offscreen through the driver, and given three seconds to
// settle before it is watched.

#include "Modules.hpp"
#include "platform/Numbers.hpp"
#include "platform/Window.hpp"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace {

using driver::Driver;
using driver::Key;

constexpr double SETTLING_SECONDS = 3;
constexpr double DEFAULT_SECONDS = 5;

// One row of the table: its label, and the input that leads to the screen from a newly started
// driver.
struct Screen {
    const char* name;
    std::function<void(Driver&)> reach;
};

void openParking(Driver& driver) {
    bench::open(driver, bench::PARKING);
}

void openHoursOfService(Driver& driver) {
    bench::open(driver, bench::HOURS_OF_SERVICE);
}

// Each entry gets a driver of its own, so it opens its module itself and does not depend on the
// entries before it. The first has nothing to do because the driver starts at the module select
// screen.
const Screen SCREENS[] = {
    {"module select", [](Driver&) {}},
    {"About", [](Driver& driver) { driver.press(Key::A); }},
    {"parking, before a drive", openParking},
    {"parking, lot settings",
     [](Driver& driver) {
         openParking(driver);
         driver.press(Key::O);
     }},
    {"parking, after a crash",
     [](Driver& driver) {
         openParking(driver);
         driver.keyDown(Key::Up);
         driver.stepUntil([&] { return driver.shows("Collision"); }, 3000);
         // Released before the settling time, so that the screen is watched with no key held.
         driver.keyUp(Key::Up);
     }},
    {"parking, tractor setup",
     [](Driver& driver) {
         openParking(driver);
         driver.press(Key::T);
         driver.tap("Edit");
     }},
    {"parking, info",
     [](Driver& driver) {
         openParking(driver);
         driver.tap("Info");
     }},
    {"scaling", [](Driver& driver) { bench::open(driver, bench::SCALING); }},
    {"hours of service, editing",
     [](Driver& driver) {
         openHoursOfService(driver);
         // Differs from the explore entry only in the last key, which is Right here and Escape
         // there.
         driver.press({Key::Enter, Key::Digit3, Key::Right, Key::Right});
     }},
    {"hours of service, explore",
     [](Driver& driver) {
         openHoursOfService(driver);
         driver.press({Key::Enter, Key::Digit3, Key::Right, Key::Escape});
     }},
    {"hours of service, load list",
     [](Driver& driver) {
         openHoursOfService(driver);
         driver.press({Key::S, Key::Digit1});
         driver.type("Idle");
         driver.press({Key::Enter, Key::S, Key::Down, Key::Right});
     }},
};

/// Passes everything on, counts, and asks the loop to end after so many steps.
class Watcher final : public platform::LoopClient {
public:
    Watcher(scene::Engine& engine, int steps) : engine_(engine), stepsLeft_(steps) {}

    void handle(const platform::Input& input) override { engine_.handle(input); }
    void step() override {
        engine_.step();
        // Counts down to exactly zero, so the count has to start at one or more. With 300 steps,
        // the close is requested during the 300th.
        if (--stepsLeft_ == 0)
            engine_.window().requestClose();
    }
    bool draw() override {
        const bool drew = engine_.draw();
        // Counts only the draws that report having drawn something, so a screen at rest can show
        // fewer frames than steps. The loop gets the same answer.
        frames += drew ? 1 : 0;
        return drew;
    }

    int frames = 0;

private:
    scene::Engine& engine_;
    int stepsLeft_;
};

// Processor time of the whole process, summed over its threads, so the share of a core can exceed
// 100%.
double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The clock's starting point is arbitrary; only the difference between two readings means
// something.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : DEFAULT_SECONDS;
    fmt::print("{:<30} {:>7} {:>9}\n", "Screen left alone", "frames", "% of core");
    for (const Screen& screen : SCREENS) {
        Driver driver({.drawFrames = true});
        screen.reach(driver);
        // Comes before both clocks are read, which keeps the work of reaching the screen and its
        // opening out of the figures.
        driver.wait(SETTLING_SECONDS);
        Watcher watcher(driver.engine(), platform::roundToInt(seconds * platform::STEPS_PER_SECOND));
        const double cpuBefore = processSeconds();
        const double wallBefore = wallSeconds();
        platform::runMainLoop(driver.engine().window(), watcher);
        // For example, 0.2 seconds of processor time over 5 seconds of wall time give 0.04,
        // printed as 4.00.
        const double share = (processSeconds() - cpuBefore) / (wallSeconds() - wallBefore);
        fmt::print("{:<30} {:>7} {:>9.2f}\n", screen.name, watcher.frames, share * 100);
        // Goes to the error stream, which keeps the table on standard output whole. Only the first
        // error is shown, and the remaining screens are still measured.
        if (!driver.errors.empty())
            fmt::print(stderr, "{}: {}\n", screen.name, driver.errors.front());
    }
}
