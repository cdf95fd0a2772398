/*
 * Works out times for a part of a log whose first and last entries may reach beyond it.
 */
#include "haulcraft/modules/hos/dutylogs/DutyLogTimeSlice.hpp"

#include "platform/Errors.hpp"

#include <algorithm>

namespace haulcraft::hos {

DutyLogTimeSlice::DutyLogTimeSlice(int startPadding, int endPadding, std::span<const DutyLogEntry> entries,
                                   int startTime)
    : startPadding_(startPadding), endPadding_(endPadding), entries_(entries), startTime_(startTime) {
    if (startPadding < 0)
        throw platform::RangeError("startPadding cannot be negative");
}

// Needs at least one entry. A sole entry that began before the window would give a negative start,
// so it counts from 0.
double DutyLogTimeSlice::timeLastEntryStarts() const {
    return std::max(0.0, startTime_ + durationOf(entries_) - entries_.back().duration - startPadding_);
}

double DutyLogTimeSlice::totalSecondsOnDuty() const {
    if (entries_.empty())
        return 0;
    // A single on-duty entry is both first and last, and rightly loses both paddings.
    return onDutyTimeOf(entries_) - (entries_.front().isOnDuty() ? startPadding_ : 0) -
           (entries_.back().isOnDuty() ? endPadding_ : 0);
}

} // namespace haulcraft::hos
