#pragma once

#include "driver/Driver.hpp"
#include "haulcraft/modules/hos/HOSSession.hpp"
#include "haulcraft/modules/scaling/ui/ScalingAppUI.hpp"

/// The modules as the measurements open them from the select screen.
namespace bench {

struct Module {
    driver::Key key;
    /// Whether its screen is up, with the files that it reads.
    bool (*isOpen)(const driver::Driver&);
};

inline const Module PARKING{driver::Key::P, [](const driver::Driver& driver) { return driver.shows("Dockhand"); }};
inline const Module SCALING{driver::Key::S, [](const driver::Driver& driver) {
                                return driver.find<haulcraft::scaling::ScalingAppUI>() != nullptr;
                            }};
inline const Module HOURS_OF_SERVICE{
    driver::Key::H, [](const driver::Driver& driver) { return driver.find<haulcraft::hos::HOSSession>() != nullptr; }};

/// Presses its key and steps until it is up. Tells how many steps that took, the key's own included.
inline int open(driver::Driver& driver, const Module& module) {
    int steps = 0;
    driver.press(module.key);
    while (!module.isOpen(driver)) {
        driver.step();
        if (++steps > platform::STEPS_PER_SECOND)
            throw std::runtime_error("A module did not open within a second");
    }
    // Pressing took a step for the key going down and one for it going up.
    return steps + 2;
}

} // namespace bench
