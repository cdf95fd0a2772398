/*
 * Carries the result of one weighing to the listeners, as a copy that does not depend on the
 * sender's own weights.
 */
#pragma once

#include "haulcraft/modules/scaling/WeightDistribution.hpp"
#include "scene/Event.hpp"

namespace haulcraft::scaling {

/// The rig was weighed again.
struct WeightUpdatedEvent : scene::Event {
    static constexpr scene::EventType<WeightUpdatedEvent> UPDATED_WEIGHTS{"updatedWeights"};

    explicit WeightUpdatedEvent(const WeightDistribution& weights) : weightDistribution(weights) {}

    WeightDistribution weightDistribution;
};

} // namespace haulcraft::scaling
