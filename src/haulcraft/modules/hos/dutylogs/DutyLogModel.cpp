/*
 * Sets up a log and changes its list of entries at the end only.
 */
#include "haulcraft/modules/hos/dutylogs/DutyLogModel.hpp"

namespace haulcraft::hos {

DutyLogModel::DutyLogModel(const Time& startingTime, std::optional<ElapsedTimeData> initialClockTimes)
    : timeLogStarts_(startingTime.totalSeconds()), initialClockTimes_(std::move(initialClockTimes)) {}

void DutyLogModel::removeMostRecentEntry() {
    if (!entries_.empty())
        entries_.pop_back();
}

void DutyLogModel::startNewEntry(DutyStatusType type) {
    // Status changes with no time between them leave just the last one. Pointers to entries do not
    // outlast this call.
    if (!entries_.empty() && entries_.back().duration == 0)
        entries_.pop_back();
    addEntry({type});
}

} // namespace haulcraft::hos
