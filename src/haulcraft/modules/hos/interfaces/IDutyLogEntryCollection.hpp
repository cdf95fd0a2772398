#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyLogEntry.hpp"

#include <span>

namespace haulcraft::hos {

/// What a whole log and one day of it have in common. All times are in seconds.
class IDutyLogEntryCollection {
public:
    virtual ~IDutyLogEntryCollection() = default;

    virtual std::span<const DutyLogEntry> entries() const = 0;
    int numEntries() const { return static_cast<int>(entries().size()); }

    virtual double timeLogStarts() const = 0;
    virtual double duration() const = 0;
    /// There has to be an entry.
    virtual double timeLastEntryStarts() const = 0;
    double timeLastEntryEnds() const { return timeLogStarts() + duration(); }

    virtual double totalSecondsOnDuty() const = 0;
    double totalHoursOnDuty() const { return quillon::TimeUtils::secondsToHours(totalSecondsOnDuty()); }

protected:
    static double durationOf(std::span<const DutyLogEntry> entries) {
        double seconds = 0;
        for (const DutyLogEntry& entry : entries)
            seconds += entry.duration;
        return seconds;
    }

    static double onDutyTimeOf(std::span<const DutyLogEntry> entries) {
        double seconds = 0;
        for (const DutyLogEntry& entry : entries)
            seconds += entry.isOnDuty() ? entry.duration : 0;
        return seconds;
    }
};

} // namespace haulcraft::hos
