#pragma once

#include "scene/Event.hpp"

namespace haulcraft {

/// A press of one of a pair of arrows.
struct ArrowButtonEvent : scene::Event {
    static constexpr scene::EventType<ArrowButtonEvent> PRESS_LESS{"pressLess"};
    static constexpr scene::EventType<ArrowButtonEvent> PRESS_MORE{"pressMore"};
};

} // namespace haulcraft
