#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyLogModel.hpp"

namespace haulcraft::hos {

/// The clocks and the duty status at a cut-off, in seconds after the log's start, or without one at the log's end.
///
/// These are the rules from before the 2020 amendment: a break of 30 minutes within 8 hours, 11 hours of driving in a
/// window of 14 with the 8/2 split, and 70 hours in 8 days with the 34-hour restart.
ElapsedTimeData clocksAt(const DutyLogModel& log, std::optional<double> cutoff);

} // namespace haulcraft::hos
