#pragma once

namespace haulcraft {

/// The rhythm of a held button: the first repeat comes after the delay and one interval, the others an interval apart.
class HoldRepeater {
public:
    HoldRepeater(double delaySeconds, double intervalSeconds) : delay_(delaySeconds), interval_(intervalSeconds) {}

    void restart() { elapsed_ = -delay_; }

    /// Tells whether a repeat is due; there is at most one per call.
    bool advance(double seconds) {
        constexpr double TOLERANCE = 1e-9;
        elapsed_ += seconds;
        const bool due = elapsed_ + TOLERANCE >= interval_;
        if (due)
            elapsed_ -= interval_;
        return due;
    }

private:
    double delay_;
    double interval_;
    double elapsed_ = -delay_;
};

} // namespace haulcraft
