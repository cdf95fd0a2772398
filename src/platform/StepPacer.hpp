#pragma once

namespace platform {

/// Decides when fixed steps are due. Times are seconds on any steady clock.
///
/// The loop sleeps until `nextStepTime()` before every frame, so no frame is without a step, and a frame gets a second
/// one only when a whole step late. That margin is what keeps a wavering 60 Hz vsync at one step per frame.
class StepPacer {
public:
    static constexpr int MAX_STEPS_PER_FRAME = 5;
    /// A delay of this length is a stall (a suspended machine, a debugger) and is not caught up at all.
    static constexpr double STALL_SECONDS = 0.25;

    explicit StepPacer(double now) : nextStepTime_(now) {}

    double nextStepTime() const { return nextStepTime_; }
    /// The number of steps to run now.
    int takeSteps(double now);

private:
    double nextStepTime_;
};

} // namespace platform
