#pragma once

#include "haulcraft/modules/hos/dutylogs/Time.hpp"
#include "scene/Event.hpp"

namespace haulcraft::hos {

/// The user touched the graph at a time of the shown day.
struct GraphEvent : scene::Event {
    static constexpr scene::EventType<GraphEvent> TOUCHED_GRAPH{"touchedGraph"};

    Time timeTouched;
};

} // namespace haulcraft::hos
