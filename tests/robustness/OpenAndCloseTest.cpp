/*
 * Opens and closes each module 200 times in one running app and compares a census after each
 * closing with that after the first, so that whatever a visit leaves behind shows up. Every fourth
 * visit also presses keys that open panels and alerts before closing.
 */
#include "driver/Census.hpp"
#include "haulcraft/Haulcraft.hpp"
#include "stress/Errands.hpp"
#include "support/AppTest.hpp"

namespace stress {
namespace {

using platform::Key;

struct Visit {
    Simulator simulator;
    /// Brings up panels, lists, sheets and alerts, and leaves some of them open.
    std::vector<Key> keys;
};

void PrintTo(const Visit& visit, std::ostream* stream) {
    *stream << visit.simulator.name;
}

struct OpenAndClose : support::AppTest, testing::WithParamInterface<Visit> {
    void visit(bool lookAround) {
        open(*this, GetParam().simulator);
        for (const Key key : lookAround ? GetParam().keys : std::vector<Key>())
            press(key);
        // Frames are built both with the module open and after it has closed, so the census covers
        // what drawing creates too.
        engine().buildFrame();
        root().closeActiveModule();
        step();
        engine().buildFrame();
    }
};

TEST_P(OpenAndClose, LeavesEverythingWhereItStoodAfterTheFirstClosing) {
    constexpr int VISITS = 200;
    start({.screen = driver::PHONE});
    visit(false);
    // Taken after one full visit, so things made once and then kept do not count as left behind.
    const driver::Census first = driver::takeCensus();
    for (int number = 2; number <= VISITS; ++number) {
        visit(number % 4 == 0);
        // Stops at the first difference, which names the visit that caused it.
        ASSERT_EQ(driver::takeCensus(), first) << "after visit " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(EachModule, OpenAndClose,
                         testing::Values(Visit{PARKING,
                                               {Key::T, Key::O, Key::O, Key::Up, Key::Up, Key::S, Key::Digit1}},
                                         Visit{SCALING, {Key::Left, Key::F, Key::I, Key::Enter, Key::Space, Key::N}},
                                         Visit{HOURS, {Key::Enter, Key::Right, Key::Escape, Key::L, Key::Digit6}}));

} // namespace
} // namespace stress
