#pragma once

#include "scene/Event.hpp"

namespace haulcraft::scaling {

/// A notched part tells where it stands.
struct PositionChangedEvent final : scene::Event {
    static constexpr scene::EventType<PositionChangedEvent> POSITION_CHANGED{"positionChanged"};

    PositionChangedEvent(int index, int numNotches) : position(index), numPositions(numNotches) {}

    /// The notch index, from 0.
    int position;
    int numPositions;
};

} // namespace haulcraft::scaling
