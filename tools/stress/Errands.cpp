/*
 * Carries a driven application through the steps that several tools need: opening a simulator,
 * getting back to the select screen, and preparing a save up to its name prompt. The preparing
 * functions stop before a name is typed, which leaves the caller to finish or abandon the save.
 */
#include "stress/Errands.hpp"

#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/modules/hos/ui/panels/ExplorePanel.hpp"
#include "haulcraft/screens/GeneralInfoScreen.hpp"
#include "haulcraft/shared/controls/TextInputAlert.hpp"

namespace stress {
namespace {

using platform::Key;

constexpr int LOADING_FRAMES = 6;
/// Some sheets close only a moment after the key.
constexpr int CLOSING_FRAMES = 3;
constexpr int MOST_ESCAPES = 30;

void chooseSlot(driver::Driver& app, int slot) {
    // Slots count from 0 and the digit keys from 1, so slot 0 is chosen with the key 1.
    app.press({Key::S, Key(static_cast<int>(Key::Digit1) + slot)});
    // The question is answered only when it is there, so filled and empty slots both lead on to
    // the prompt.
    if (app.shows("Overwrite?"))
        app.press(Key::Y);
    app.get<haulcraft::TextInputAlert>();
}

} // namespace

void open(driver::Driver& app, const Simulator& simulator) {
    app.press(simulator.key);
    app.step(LOADING_FRAMES);
    if (!app.root().activeModule())
        throw std::runtime_error(std::string("This module did not open: ") + simulator.name);
}

bool isHome(const driver::Driver& app) {
    return !app.root().activeModule() && app.stage().numChildren() == 1 && !app.find<haulcraft::GeneralInfoScreen>();
}

void escapeHome(driver::Driver& app) {
    for (int presses = 0; !isHome(app); ++presses) {
        // Checked after the loop's own test, so the thirtieth press may still be the one that
        // leads home.
        if (presses == MOST_ESCAPES)
            throw std::runtime_error("This screen cannot be left with Esc");
        app.press(Key::Escape);
        app.step(CLOSING_FRAMES);
    }
}

void checkFrame(const driver::Driver& app) {
    for (const platform::Vertex& vertex : app.engine().buildFrame().vertices) {
        if (std::isnan(vertex.x) || std::isnan(vertex.y))
            throw std::runtime_error("Something is drawn at a place that is not a number");
    }
}

void beginSavingDrive(driver::Driver& app, int slot, int frames) {
    app.hold(Key::Up, frames);
    chooseSlot(app, slot);
}

void beginSavingLog(driver::Driver& app, int slot) {
    // E is pressed only while the panel is there.
    if (app.find<haulcraft::hos::ExplorePanel>())
        app.press(Key::E);
    app.press({Key::Enter, Key::Right, Key::Right, Key::Escape});
    chooseSlot(app, slot);
}

} // namespace stress
