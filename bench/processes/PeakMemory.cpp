// Works every module of the application, drawing every frame, and prints the peak memory of the process after each.
//
// Usage: haulcraft-peak-memory [--on-display]. Offscreen at 1920 x 1080 `SDL_VIDEODRIVER=offscreen
// haulcraft-bare-window 1920 1080` gives the figure to compare; on the display, as the application opens its window,
// `haulcraft-bare-window` on the same display.

#include "Modules.hpp"
#include "haulcraft/Haulcraft.hpp"
#include "processes/Measures.hpp"

#include <fmt/core.h>

#include <string_view>

namespace {

using driver::Key;

void report(const char* moment) {
    fmt::print("{:<28} {:8.1f} MiB\n", moment, double(measures::peakKibibytes()) / 1024);
}

void visit(driver::Driver& driver, const bench::Module& module, const std::function<void()>& use) {
    bench::open(driver, module);
    use();
    driver.root().closeActiveModule();
    driver.step();
}

void pressTimes(driver::Driver& driver, Key key, int times) {
    for (int time = 0; time < times; ++time)
        driver.press(key);
}

} // namespace

int main(int argc, char** argv) {
    const bool onDisplay = argc == 2 && std::string_view(argv[1]) == "--on-display";
    driver::Driver driver({.drawFrames = true, .onDisplay = onDisplay});
    report("Peak at the select screen");
    driver.press(Key::A);
    driver.press(Key::Escape);
    visit(driver, bench::PARKING, [&] {
        driver.press({Key::O, Key::Down, Key::Enter, Key::Down, Key::Enter, Key::O});
        driver.hold(Key::Up, 300);
        driver.hold(Key::Left, 120);
        driver.press({Key::T, Key::Escape});
    });
    report("after parking");
    visit(driver, bench::SCALING, [&] {
        driver.wait(1);
        pressTimes(driver, Key::Right, 10);
        driver.press({Key::F, Key::Up, Key::E, Key::Space});
    });
    report("after scaling");
    visit(driver, bench::HOURS_OF_SERVICE, [&] {
        driver.press({Key::Enter, Key::Digit3});
        pressTimes(driver, Key::Right, 40);
        driver.press(Key::Escape);
        pressTimes(driver, Key::Right, 40);
    });
    report("after hours of service");
}
