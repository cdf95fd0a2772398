/*
 * Maps key-downs to pausing, resuming, restarting and quitting the session's replay. Keys arrive
 * only between `enableEvents` and `disableEvents`, and are used only while a replay is active; the
 * rest return false and pass on. Disposal ends the listening and drops the session.
 */
#include "haulcraft/modules/parking/ui/input/ReplayKeyboardController.hpp"

#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"

namespace haulcraft::parking {

using platform::Key;

void ReplayKeyboardController::enableEvents() {
    SharedKeyboardController::instance().addKeyDownListener(this, &ReplayKeyboardController::onKeyDown,
                                                            KeyPriority::REPLAY_KEYS);
}

void ReplayKeyboardController::disableEvents() {
    SharedKeyboardController::instance().removeKeyDownListener(this, &ReplayKeyboardController::onKeyDown);
}

void ReplayKeyboardController::destroy() {
    dispose();
}

bool ReplayKeyboardController::onKeyDown(scene::KeyboardEvent& event) {
    if (!isEnabled || !session_ || !session_->isReplayActive())
        return false;
    switch (event.keyCode) {
    case Key::Space:
    case Key::P:
        if (session_->isReplayPaused())
            session_->resumeReplay();
        else
            session_->pauseReplay();
        return true;
    case Key::Escape:
    case Key::Back:
    case Key::S:
        // The closing keys are swallowed before the replay quits, in addition to the true returned
        // below.
        event.swallow();
        session_->quitReplay();
        return true;
    case Key::R:
    case Key::Enter:
        session_->restartReplay();
        return true;
    default:
        return false;
    }
}

void ReplayKeyboardController::onDispose() {
    // The listener goes before the session pointer is cleared, and `onKeyDown` also checks the
    // pointer for null.
    disableEvents();
    session_ = nullptr;
    Receiver::onDispose();
}

} // namespace haulcraft::parking
