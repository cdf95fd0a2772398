#pragma once

#include "scene/Event.hpp"

namespace haulcraft::parking {

/// A settings panel's visibility was set; it bubbles.
struct SettingsPanelEvent : scene::Event {
    static constexpr scene::EventType<SettingsPanelEvent> SHOW{"show"};
    static constexpr scene::EventType<SettingsPanelEvent> HIDE{"hide"};
};

} // namespace haulcraft::parking
