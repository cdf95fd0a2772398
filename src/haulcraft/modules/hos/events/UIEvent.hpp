#pragma once

#include "scene/Event.hpp"

namespace haulcraft::hos {

/// A panel's request to the screen.
struct UIEvent : scene::Event {
    static constexpr scene::EventType<UIEvent> SHOW_NEW_LOG_PANEL{"showNewLogPanel"};
};

} // namespace haulcraft::hos
