#include "haulcraft/modules/hos/dutylogs/ClockRules.hpp"

#include <cmath>
#include <numeric>

namespace haulcraft::hos {

namespace {

using enum DutyStatusType;

constexpr double HOUR = Time::SECONDS_PER_HOUR;
constexpr double DAY = quillon::TimeUtils::SECONDS_PER_DAY;
constexpr double SHORT_BREAK = 0.5 * HOUR;
constexpr double SPLIT_REST = 2 * HOUR;
constexpr double SPLIT_SLEEP = 8 * HOUR;
constexpr double TEN_HOUR_BREAK = 10 * HOUR;
constexpr double RESTART = 34 * HOUR;
constexpr std::size_t WINDOW_DAYS = 8;

/// The entries that have begun by the cut-off, the last one shortened to end there. One that begins exactly at the
/// cut-off is among them, without length.
class History {
public:
    History(std::span<const DutyLogEntry> entries, std::optional<double> cutoff) : entries_(entries) {
        double start = 0;
        for (std::size_t i = 0; cutoff && i < entries.size(); start += entries[i++].duration) {
            if (start + entries[i].duration > *cutoff) {
                entries_ = entries.first(i + 1);
                excess_ = start + entries[i].duration - *cutoff;
                break;
            }
        }
    }

    std::size_t size() const { return entries_.size(); }
    DutyLogEntry operator[](std::size_t i) const {
        return {entries_[i].type, entries_[i].duration - (i + 1 == size() ? excess_ : 0)};
    }

private:
    std::span<const DutyLogEntry> entries_;
    double excess_ = 0;
};

/// The 8-hour clock, told the entries from the last to the first.
class BreakClock {
public:
    /// False when the entry belongs to the break that last reset the clock.
    bool stepBack(const DutyLogEntry& entry) {
        total_ += entry.duration;
        if (entry.isOnDuty()) {
            offRun_ = 0;
            elapsed_ = total_;
        } else {
            offRun_ += entry.duration;
        }
        return offRun_ < SHORT_BREAK;
    }

    Time elapsed() const { return Time::fromSeconds(elapsed_); }

private:
    double total_ = 0;
    double elapsed_ = 0;
    double offRun_ = 0;
};

/// The 11- and 14-hour clocks, told the entries from the last to the first.
class ShiftClocks {
public:
    /// False when the entry lies before the rest that last reset the clocks, or belongs to it.
    bool stepBack(const DutyLogEntry& entry) {
        total_ += entry.duration;
        if (!passSleeper(entry) || !(entry.isOnDuty() ? passWork() : passRest(entry)))
            return false;
        if (entry.type != SLEEPER_BERTH)
            sleeperRun_ = 0;
        if (entry.type == DRIVING)
            driving_ += entry.duration;
        return true;
    }

    Time driving() const { return Time::fromSeconds(driving_); }
    Time window() const { return Time::fromSeconds(window_); }

private:
    bool passSleeper(const DutyLogEntry& entry) {
        if (entry.type != SLEEPER_BERTH) {
            // The long half of a split does not count in the window.
            if (sleeperRun_ >= SPLIT_SLEEP)
                total_ -= sleeperRun_;
            return true;
        }
        sleeperRun_ += entry.duration;
        if (sleeperRun_ < SPLIT_SLEEP)
            return true;
        sleepFound_ = true;
        return !restFound_ && sleeperRun_ < TEN_HOUR_BREAK;
    }

    bool passWork() {
        if (offRun_ >= SPLIT_REST && sleeperRun_ < SPLIT_SLEEP) {
            if (sleepFound_)
                return false;
            restFound_ = true;
        }
        offRun_ = 0;
        window_ = total_;
        return true;
    }

    bool passRest(const DutyLogEntry& entry) {
        offRun_ += entry.duration;
        return offRun_ < TEN_HOUR_BREAK;
    }

    double driving_ = 0;
    double total_ = 0;
    double window_ = 0;
    double offRun_ = 0;
    double sleeperRun_ = 0;
    bool restFound_ = false;
    bool sleepFound_ = false;
};

/// The 70-hour clock, told the entries from the first to the last.
class CycleClock {
public:
    /// The initial value counts as on-duty time of day 1.
    CycleClock(double timeOfDay, const Time& initial) : timeOfDay_(timeOfDay) { today() = initial.totalSeconds(); }

    void stepForward(const DutyLogEntry& entry) {
        double rest = entry.duration;
        // A day closes only when time passes beyond its midnight.
        while (timeOfDay_ + rest > DAY) {
            rest -= spend(entry, DAY - timeOfDay_);
            ++day_;
            today() = 0;
            timeOfDay_ = 0;
        }
        spend(entry, rest);

        offRun_ = entry.isOnDuty() ? 0 : offRun_ + entry.duration;
        if (offRun_ >= RESTART)
            onDutyByDay_.fill(0);
    }

    Time elapsed() const { return Time::fromSeconds(std::reduce(onDutyByDay_.begin(), onDutyByDay_.end())); }

private:
    double& today() { return onDutyByDay_[day_ % WINDOW_DAYS]; }

    double spend(const DutyLogEntry& entry, double seconds) {
        timeOfDay_ += seconds;
        if (entry.isOnDuty())
            today() += seconds;
        return seconds;
    }

    /// A ring: each new day takes the place of the one that leaves the window.
    std::array<double, WINDOW_DAYS> onDutyByDay_{};
    std::size_t day_ = 0;
    double timeOfDay_;
    double offRun_ = 0;
};

/// Whether the clock runs all the way back to the log's start, so that its initial value still counts.
template <class BackwardClock>
bool walkBack(const History& history, BackwardClock& clock) {
    for (std::size_t i = history.size(); i-- > 0;) {
        if (!clock.stepBack(history[i]))
            return false;
    }
    return true;
}

/// On the border between two entries it is the status of the one that ends there.
std::optional<DutyStatusType> statusAt(const DutyLogModel& log, std::optional<double> cutoff) {
    if (!cutoff)
        return log.mostRecentEntry() ? std::optional(log.mostRecentEntry()->type) : std::nullopt;
    const double moment = std::trunc(*cutoff);
    double end = 0;
    for (const DutyLogEntry& entry : log.entries()) {
        end += entry.duration;
        if (end >= moment)
            return entry.type;
    }
    return std::nullopt;
}

} // namespace

ElapsedTimeData clocksAt(const DutyLogModel& log, std::optional<double> cutoff) {
    const History history(log.entries(), cutoff);
    const ElapsedTimeData initial = log.initialClockTimes().value_or(ElapsedTimeData{});
    const ElapsedTimeData none;

    BreakClock breakClock;
    const ElapsedTimeData& beforeBreak = walkBack(history, breakClock) ? initial : none;
    ShiftClocks shift;
    const ElapsedTimeData& beforeShift = walkBack(history, shift) ? initial : none;
    CycleClock cycle(log.timeLogStarts(), initial.time70HourClock);
    for (std::size_t i = 0; i < history.size(); ++i)
        cycle.stepForward(history[i]);

    return {breakClock.elapsed() + beforeBreak.time8HourClock, shift.driving() + beforeShift.time11HourClock,
            shift.window() + beforeShift.time14HourClock, cycle.elapsed(), statusAt(log, cutoff)};
}

} // namespace haulcraft::hos
