#pragma once

#include "haulcraft/modules/hos/interfaces/IDutyLogEntryCollection.hpp"

namespace haulcraft::hos {

/// The window of a log that falls on one day. It looks at the log's own entries, so it is good only until the log
/// changes.
class DutyLogTimeSlice final : public IDutyLogEntryCollection {
public:
    DutyLogTimeSlice(int startPadding, int endPadding, std::span<const DutyLogEntry> entries, int startTime);

    /// The seconds of the first entry that lie before the window.
    int startPadding() const { return startPadding_; }
    /// The seconds of the last entry that lie after it.
    int endPadding() const { return endPadding_; }

    std::span<const DutyLogEntry> entries() const override { return entries_; }
    double timeLogStarts() const override { return startTime_; }
    double duration() const override { return durationOf(entries_) - startPadding_ - endPadding_; }
    double timeLastEntryStarts() const override;
    double totalSecondsOnDuty() const override;

private:
    int startPadding_;
    int endPadding_;
    std::span<const DutyLogEntry> entries_;
    int startTime_;
};

} // namespace haulcraft::hos
