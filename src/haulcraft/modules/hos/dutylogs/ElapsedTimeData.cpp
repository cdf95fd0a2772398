/*
 * Picks a clock's field by its enum value and finds the clock with the least time left.
 */
#include "haulcraft/modules/hos/dutylogs/ElapsedTimeData.hpp"

namespace haulcraft::hos {

namespace {

// Must follow the order of `Clock`, whose value is the index here.
constexpr std::array FIELDS{&ElapsedTimeData::time8HourClock, &ElapsedTimeData::time11HourClock,
                            &ElapsedTimeData::time14HourClock, &ElapsedTimeData::time70HourClock};

} // namespace

const Time& ElapsedTimeData::elapsed(Clock clock) const {
    return this->*FIELDS[indexOf(clock)];
}

Time& ElapsedTimeData::elapsed(Clock clock) {
    return this->*FIELDS[indexOf(clock)];
}

// With 7, 9, 10 and 20 hours elapsed, 1, 2, 4 and 50 remain, so the result is 1 hour.
Time ElapsedTimeData::lowestRemaining() const {
    return std::min({timeRemaining8HourClock(), timeRemaining11HourClock(), timeRemaining14HourClock(),
                     timeRemaining70HourClock()});
}

} // namespace haulcraft::hos
