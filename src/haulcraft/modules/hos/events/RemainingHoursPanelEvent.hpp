/*
 * Reports a tap on a clock gauge through a separate event type for each gauge, so that a listener
 * can subscribe to just one of them.
 */
#pragma once

#include "haulcraft/modules/hos/dutylogs/ElapsedTimeData.hpp"
#include "scene/Event.hpp"

namespace haulcraft::hos {

/// The user picked one of the four clock gauges.
struct RemainingHoursPanelEvent : scene::Event {
    using Type = scene::EventType<RemainingHoursPanelEvent>;

    static constexpr Type CLICKED_8_HOUR_GAUGE{"clicked8HourGauge"};
    static constexpr Type CLICKED_11_HOUR_GAUGE{"clicked11HourGauge"};
    static constexpr Type CLICKED_14_HOUR_GAUGE{"clicked14HourGauge"};
    static constexpr Type CLICKED_70_HOUR_GAUGE{"clicked70HourGauge"};

    static constexpr Type clicked(Clock clock) {
        // Position alone ties a clock to its type, so the array has to keep the order that indexOf
        // gives the clocks.
        return std::array{CLICKED_8_HOUR_GAUGE, CLICKED_11_HOUR_GAUGE, CLICKED_14_HOUR_GAUGE,
                          CLICKED_70_HOUR_GAUGE}[indexOf(clock)];
    }
};

} // namespace haulcraft::hos
