#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyLogModel.hpp"
#include "haulcraft/modules/hos/dutylogs/DutyLogTimeSlice.hpp"
#include "haulcraft/shared/ICanBeDirty.hpp"

namespace haulcraft::hos {

/// Holds the log that is being worked on, changes its last entry, and tells its clocks and its days.
class DutyLogController final : public ICanBeDirty {
public:
    /// The cut-off that stands for the log's end.
    static constexpr double END_OF_LOG = -1;

    DutyLogController() = default;
    explicit DutyLogController(const Time& startingTime, std::optional<ElapsedTimeData> initialClockTimes = {})
        : log_(startingTime, std::move(initialClockTimes)) {}

    /// A change made through the log itself does not mark it dirty, and neither does replacing it.
    DutyLogModel& log() { return log_; }
    const DutyLogModel& log() const { return log_; }
    void setLog(DutyLogModel log) { log_ = std::move(log); }

    DutyLogEntry* mostRecentEntry() { return log_.mostRecentEntry(); }
    int numEntries() const { return log_.numEntries(); }

    void addTimeToMostRecentEntry(double seconds);
    /// An entry that would reach the end of the sixteenth day stops a quarter of an hour before it.
    void setDurationOfMostRecentEntry(double seconds);
    void removeMostRecentEntry();

    /// The cut-off counts from the start of the first entry.
    static ElapsedTimeData calculateClockTimes(const DutyLogModel& log, double cutoffTimeInHours = END_OF_LOG);
    ElapsedTimeData getClockTimes(double cutoffTimeInHours = END_OF_LOG) const;
    /// Seconds, negative once a clock has run out. The entry is one of the log's own, not a copy.
    int lowestRemainingClockAtEndOfEntry(const DutyLogEntry& entry, int endPadding = 0) const;

    /// The entries that meet a range of seconds from midnight of day 1, both ends included.
    DutyLogTimeSlice getTimeSlice(int startTime, int endTime) const;

    /// The end of the log, counted from midnight of day 1.
    Time totalDuration() const { return Time::fromSeconds(log_.timeLastEntryEnds()); }
    /// The calendar days that the log touches: at least one.
    int numDays() const;
    int lastDayIndex() const { return numDays() - 1; }

    void markDirty() override;
    void markClean() override;
    bool isDirty() const override { return dirty_; }

private:
    DutyLogModel log_;
    bool dirty_ = false;
};

} // namespace haulcraft::hos
