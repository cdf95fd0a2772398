#pragma once

#include "scene/Event.hpp"

namespace haulcraft::hos {

/// News of the session's log, with the day that is shown.
struct DutyLogEvent : scene::Event {
    static constexpr scene::EventType<DutyLogEvent> DAY_CHANGED{"dayChanged"};
    static constexpr scene::EventType<DutyLogEvent> RESET{"reset"};
    static constexpr scene::EventType<DutyLogEvent> LOG_LOADED{"logLoaded"};

    int dayIndex = 0;
};

} // namespace haulcraft::hos
