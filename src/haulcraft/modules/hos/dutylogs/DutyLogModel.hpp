#pragma once

#include "haulcraft/modules/hos/dutylogs/ElapsedTimeData.hpp"
#include "haulcraft/modules/hos/interfaces/IDutyLogEntryCollection.hpp"

#include <vector>

namespace haulcraft::hos {

/// A driver's log: duty periods one after the other, from a time of day on day 1 and from clocks that may be running.
class DutyLogModel final : public IDutyLogEntryCollection {
public:
    /// A year, in seconds. A longer log in a file is taken for a damaged one.
    static constexpr double MAX_DURATION = quillon::TimeUtils::daysToSeconds(365);

    DutyLogModel() = default;
    explicit DutyLogModel(const Time& startingTime, std::optional<ElapsedTimeData> initialClockTimes = {});
    DutyLogModel clone() const { return *this; }

    void addEntry(const DutyLogEntry& entry) { entries_.push_back(entry); }
    void removeMostRecentEntry();
    /// Appends an entry without length, in place of a last one that has none either.
    void startNewEntry(DutyStatusType type);

    /// Null in an empty log.
    DutyLogEntry* mostRecentEntry() { return entries_.empty() ? nullptr : &entries_.back(); }
    const DutyLogEntry* mostRecentEntry() const { return entries_.empty() ? nullptr : &entries_.back(); }

    const std::optional<ElapsedTimeData>& initialClockTimes() const { return initialClockTimes_; }

    std::span<const DutyLogEntry> entries() const override { return entries_; }
    double timeLogStarts() const override { return timeLogStarts_; }
    double duration() const override { return durationOf(entries_); }
    double timeLastEntryStarts() const override { return timeLastEntryEnds() - entries_.back().duration; }
    double totalSecondsOnDuty() const override { return onDutyTimeOf(entries_); }

private:
    int timeLogStarts_ = 0;
    std::optional<ElapsedTimeData> initialClockTimes_;
    std::vector<DutyLogEntry> entries_;
};

} // namespace haulcraft::hos
