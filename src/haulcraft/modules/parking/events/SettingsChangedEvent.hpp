#pragma once

#include "scene/Event.hpp"

#include <string>

namespace haulcraft::parking {

/// The user chose another speed level, tractor or lot.
struct SettingsChangedEvent : scene::Event {
    /// `value` is the speed level.
    static constexpr scene::EventType<SettingsChangedEvent> TOP_SPEED{"topSpeed"};
    /// `text` is the name of the tractor or the lot.
    static constexpr scene::EventType<SettingsChangedEvent> CHANGED_TRACTOR_OR_SCENARIO{"changedTractorOrScenario"};

    int value = 0;
    std::string text;
};

} // namespace haulcraft::parking
