#pragma once

#include "haulcraft/modules/ModuleName.hpp"
#include "scene/Event.hpp"

namespace haulcraft {

/// A request to the root: from the select screen to open a module, from a module to close it.
struct ModuleEvent : scene::Event {
    static constexpr scene::EventType<ModuleEvent> OPEN{"open"};
    static constexpr scene::EventType<ModuleEvent> CLOSE{"close"};

    explicit ModuleEvent(ModuleName name) : module(name) {}

    ModuleName module;
};

} // namespace haulcraft
