#pragma once

#include "scene/Event.hpp"

namespace quillon {

/// A file browser's current folder or order changed.
struct FileNavigationEvent : scene::Event {
    static constexpr scene::EventType<FileNavigationEvent> DIRECTORY_CHANGED{"directoryChanged"};

    FileNavigationEvent() = default;
    explicit FileNavigationEvent(bool bubbling) { bubbles = bubbling; }
};

} // namespace quillon
