#pragma once

#include "platform/Input.hpp"

namespace platform {

class Window;

inline constexpr int STEPS_PER_SECOND = 60;
inline constexpr double STEP_SECONDS = 1.0 / STEPS_PER_SECOND;

/// What the main loop drives.
class LoopClient {
public:
    virtual ~LoopClient() = default;

    virtual void handle(const Input& input) = 0;
    /// Advances by `STEP_SECONDS`.
    virtual void step() = 0;
    /// Draws and presents a frame if anything changed, and tells whether it did.
    virtual bool draw() = 0;
};

/// Runs fixed steps until the window is closed. After every exit notice all open stores are written out.
void runMainLoop(Window& window, LoopClient& client);

} // namespace platform
