#pragma once

#include "haulcraft/modules/hos/dutylogs/ElapsedTimeData.hpp"
#include "scene/Event.hpp"

namespace haulcraft::hos {

/// The clocks at the end of the log, after it changed.
struct ClockRefreshEvent : scene::Event {
    static constexpr scene::EventType<ClockRefreshEvent> CLOCKS_REFRESHED{"clocksRefreshed"};

    ElapsedTimeData hoursElapsed;
};

} // namespace haulcraft::hos
