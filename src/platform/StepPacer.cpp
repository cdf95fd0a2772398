/*
 * Turns a frame's delay into steps: 0.01 seconds late gives one, 0.04 three, 0.1 five and 0.3 one.
 */
#include "platform/StepPacer.hpp"

#include "platform/MainLoop.hpp"

namespace platform {

int StepPacer::takeSteps(double now) {
    const double late = now - nextStepTime_;
    if (late < 0)
        return 0;
    if (late >= MAX_STEPS_PER_FRAME * STEP_SECONDS) {
        // Drops the remaining backlog by scheduling afresh from now.
        nextStepTime_ = now + STEP_SECONDS;
        return late >= STALL_SECONDS ? 1 : MAX_STEPS_PER_FRAME;
    }
    const int steps = 1 + static_cast<int>(late / STEP_SECONDS);
    nextStepTime_ += steps * STEP_SECONDS;
    return steps;
}

} // namespace platform
