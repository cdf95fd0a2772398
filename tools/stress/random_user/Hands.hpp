#pragma once

#include "driver/Driver.hpp"
#include "stress/Dice.hpp"

#include <set>

namespace stress {

/// The random user's keys and touches. Each gesture returns its own description.
class Hands {
public:
    Hands(driver::Driver& app, Dice& dice) : app_(app), dice_(dice) {}

    std::string pressKey();
    std::string repeatKey();
    /// Puts a key down and leaves it there, or lets go of one that is down.
    std::string toggleKey();
    /// Several keys within one frame.
    std::string mashKeys();
    std::string type();

    std::string tap();
    std::string tapAnywhere();
    std::string drag();
    /// Begins, moves, ends or loses a touch that stays down during other gestures.
    std::string restFinger();
    std::string twoFingers();
    std::string hover();
    std::string turnWheel();

    /// Taps something that looks like a way out or, now and then, anything.
    void tapWayOut();
    void releaseAll();

private:
    struct Aim {
        scene::Point point;
        const scene::DisplayObject* target = nullptr;
        std::string caption = "the stage";
    };

    /// Some uncovered targets, each with a point on it.
    std::vector<Aim> candidates(std::size_t count);
    /// Leans to the targets that have been touched least.
    Aim aim();
    scene::Point anywhere();
    scene::Point near(scene::Point point);
    platform::Key anyKey();
    int anyPointer();
    void send(platform::PointerAction action, scene::Point point, int pointer);

    driver::Driver& app_;
    Dice& dice_;
    std::map<std::string, int> timesTouched_;
    std::set<platform::Key> heldKeys_;
    std::optional<scene::Point> restingFinger_;
};

} // namespace stress
