/*
 * Starts the application, clears its stage and collects what happens as one comma-separated line.
 * Tests pass note() as an action or watch() an event, then compare happened() with the expected
 * order.
 */
#pragma once

#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "support/AppTest.hpp"

namespace haulcraft {

/// The running application with an empty stage, and a diary of what happens on it.
class ControlsTest : public support::AppTest {
protected:
    ControlsTest() {
        start();
        root().disposeChildren();
        // Returning false leaves the key unclaimed; the entry shows that it got as far as this
        // listener.
        const auto declineKey = [this] {
            note("key passed")();
            return false;
        };
        SharedKeyboardController::instance().addKeyDownListener(&receiver, declineKey, 0);
    }

    scene::Action note(const std::string& what) {
        return {&receiver, [this, what] { diary_ += (diary_.empty() ? "" : ", ") + what; }};
    }

    template <class Payload>
    void watch(scene::EventDispatcher& source, scene::EventType<Payload> type) {
        source.addEventListener(type, &receiver, note(std::string(type.name)));
    }

    // Empties the diary as it reads it, so the next check sees just what came after.
    std::string happened() { return std::exchange(diary_, {}); }

    scene::Receiver receiver;

private:
    std::string diary_;
};

} // namespace haulcraft
