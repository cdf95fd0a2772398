#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyStatusType.hpp"
#include "haulcraft/modules/hos/dutylogs/Time.hpp"

#include <algorithm>

namespace haulcraft::hos {

/// The four hours-of-service clocks, in the order of their gauges.
enum class Clock { Hour8, Hour11, Hour14, Hour70 };

inline constexpr std::array CLOCKS{Clock::Hour8, Clock::Hour11, Clock::Hour14, Clock::Hour70};

constexpr int indexOf(Clock clock) {
    return static_cast<int>(clock);
}

inline Time limitOf(Clock clock) {
    constexpr std::array HOURS{8, 11, 14, 70};
    return Time(HOURS[indexOf(clock)]);
}

/// How far the four clocks have run at some moment, and the duty status of that moment if it is known.
struct ElapsedTimeData {
    Time time8HourClock;
    Time time11HourClock;
    Time time14HourClock;
    Time time70HourClock;
    std::optional<DutyStatusType> status;

    const Time& elapsed(Clock clock) const;
    Time& elapsed(Clock clock);

    /// Negative once the clock has run out.
    Time remaining(Clock clock) const { return limitOf(clock) - elapsed(clock); }
    Time timeRemaining8HourClock() const { return remaining(Clock::Hour8); }
    Time timeRemaining11HourClock() const { return remaining(Clock::Hour11); }
    Time timeRemaining14HourClock() const { return remaining(Clock::Hour14); }
    Time timeRemaining70HourClock() const { return remaining(Clock::Hour70); }

    Time lowestRemaining() const;
    bool isAnyClockExpired() const { return lowestRemaining() <= Time(); }

    bool operator==(const ElapsedTimeData&) const = default;
};

} // namespace haulcraft::hos
