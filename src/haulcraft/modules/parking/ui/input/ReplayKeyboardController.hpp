#pragma once

#include "quillon/interfaces/IEventToggle.hpp"
#include "scene/KeyboardEvent.hpp"
#include "scene/Receiver.hpp"

namespace haulcraft::parking {

class ParkingSession;

/// The keys of a running replay: Space or P pauses and resumes it, R or Enter starts it again, and Esc, Back or S
/// closes it.
class ReplayKeyboardController final : public scene::Receiver, public quillon::IEventToggle {
public:
    explicit ReplayKeyboardController(ParkingSession& gameSession) : session_(&gameSession) {}

    /// While false, every key passes.
    bool isEnabled = true;

    void enableEvents() override;
    void disableEvents() override;
    void destroy();

private:
    bool onKeyDown(scene::KeyboardEvent& event);
    void onDispose() override;

    ParkingSession* session_;
};

} // namespace haulcraft::parking
