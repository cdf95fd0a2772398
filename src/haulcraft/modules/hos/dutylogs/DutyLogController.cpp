/*
 * Edits the end of a log and works out its clocks, its calendar days and the part that falls on
 * one day. Two time scales meet here: clock cut-offs count from the start of the first entry,
 * while slices, day counts and the cap count from midnight of day 1.
 */
#include "haulcraft/modules/hos/dutylogs/DutyLogController.hpp"

#include "haulcraft/modules/hos/HOSConstants.hpp"
#include "haulcraft/modules/hos/dutylogs/ClockRules.hpp"
#include "platform/Errors.hpp"
#include "platform/Log.hpp"
#include "platform/Numbers.hpp"

namespace haulcraft::hos {

namespace {

constexpr int DAY = quillon::TimeUtils::SECONDS_PER_DAY;
constexpr int LOG_END_CAP = HOSConstants::MAX_DAYS * DAY;
constexpr int CAP_MARGIN = HOSConstants::DEFAULT_MINUTE_STEP * Time::SECONDS_PER_MINUTE;

} // namespace

// The log must have an entry, here and in `setDurationOfMostRecentEntry`, since the pointer is
// used unchecked.
void DutyLogController::addTimeToMostRecentEntry(double seconds) {
    mostRecentEntry()->duration += seconds;
    markDirty();
}

void DutyLogController::setDurationOfMostRecentEntry(double seconds) {
    // A reference, so that `totalDuration` below already measures the log with the new length.
    // With a cap of 16 days, an entry begun at 23:00 on the last day and set to 7200 seconds runs
    // over by 3600 and is cut to 7200 - 3600 - 900 = 2700, which ends at 23:45.
    double& duration = mostRecentEntry()->duration;
    duration = std::trunc(seconds);
    // In a stored log that is already past the cap, the excess can be more than the entry holds.
    if (const int over = totalDuration().totalSeconds() - LOG_END_CAP; over >= 0)
        duration = std::max(0.0, duration - over - CAP_MARGIN);
    markDirty();
}

void DutyLogController::removeMostRecentEntry() {
    log_.removeMostRecentEntry();
    markDirty();
}

ElapsedTimeData DutyLogController::calculateClockTimes(const DutyLogModel& log, double cutoffTimeInHours) {
    if (cutoffTimeInHours < 0)
        return clocksAt(log, std::nullopt);
    // Few whole minutes are exact in hours, and the rules care on which side of an entry's end the cut-off falls.
    return clocksAt(log, platform::roundHalfUp(quillon::TimeUtils::hoursToSeconds(cutoffTimeInHours)));
}

ElapsedTimeData DutyLogController::getClockTimes(double cutoffTimeInHours) const {
    return calculateClockTimes(log_, cutoffTimeInHours);
}

// Entries are compared by address, since two of them can have the same status and length. The
// padding moves the cut-off back from the entry's end, for instance to the midnight that cuts it.
int DutyLogController::lowestRemainingClockAtEndOfEntry(const DutyLogEntry& entry, int endPadding) const {
    double end = 0;
    for (const DutyLogEntry& each : log_.entries()) {
        end += each.duration;
        if (&each == &entry)
            return clocksAt(log_, std::trunc(end) - endPadding).lowestRemaining().totalSeconds();
    }
    throw platform::RangeError("Invalid entry index");
}

// For day 2 (86400 to 172800) and entries of 10, 20 and 30 hours from midnight, the first is
// skipped. The second starts at 36000 and gets a start padding of 50400; the third ends at 216000
// and gets an end padding of 43200.
DutyLogTimeSlice DutyLogController::getTimeSlice(int startTime, int endTime) const {
    const auto entries = log_.entries();
    std::size_t first = 0;
    double start = log_.timeLogStarts();
    while (first < entries.size() && start + entries[first].duration < startTime)
        start += entries[first++].duration;

    std::size_t count = 0;
    double end = start;
    while (first + count < entries.size() && (count == 0 || end <= endTime))
        end += entries[first + count++].duration;

    // On day 1 the log may start after the range does. The difference would be a negative padding,
    // which the slice refuses, so the start time is handed over instead.
    const bool firstDay = startTime == 0;
    const int startPadding = firstDay || count == 0 ? 0 : platform::toInt(startTime - start);
    const int endPadding = platform::toInt(std::max(0.0, end - endTime));
    return {startPadding, endPadding, entries.subspan(first, count),
            firstDay ? platform::toInt(log_.timeLogStarts()) : 0};
}

int DutyLogController::numDays() const {
    const Time end = totalDuration();
    const int days = end.hours() / HOSConstants::HOURS_PER_DAY + 1;
    // A log that ends exactly at midnight does not touch the next day: 24:00 gives 24 / 24 + 1 =
    // 2, less 1. An end at 0:00 still counts as one day.
    return days > 1 && end.totalSeconds() % DAY == 0 ? days - 1 : days;
}

void DutyLogController::markDirty() {
    dirty_ = true;
    platform::trace("[DutyLogController] Marked dirty!");
}

void DutyLogController::markClean() {
    dirty_ = false;
    platform::trace("[DutyLogController] Marked clean!");
}

} // namespace haulcraft::hos
