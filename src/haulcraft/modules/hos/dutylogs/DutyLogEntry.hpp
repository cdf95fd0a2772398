#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyStatusType.hpp"
#include "quillon/util/TimeUtils.hpp"

namespace haulcraft::hos {

/// One duty period: a status held for a while.
struct DutyLogEntry {
    DutyStatusType type = DutyStatusType::OFF_DUTY;
    /// Seconds; 0 for an entry that was just started.
    double duration = 0;

    double durationInHours() const { return quillon::TimeUtils::secondsToHours(duration); }
    bool isOnDuty() const { return type == DutyStatusType::DRIVING || type == DutyStatusType::NOT_DRIVING; }

    DutyLogEntry clone() const { return *this; }
    bool operator==(const DutyLogEntry&) const = default;
};

} // namespace haulcraft::hos
