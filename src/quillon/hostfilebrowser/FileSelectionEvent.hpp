#pragma once

#include "platform/Files.hpp"
#include "scene/Event.hpp"

namespace quillon {

/// The user chose a file in a file browser.
struct FileSelectionEvent : scene::Event {
    static constexpr scene::EventType<FileSelectionEvent> SELECTED_FILE{"selectedFile"};

    FileSelectionEvent() = default;
    explicit FileSelectionEvent(platform::FolderEntry chosen, bool bubbling = false) : file(std::move(chosen)) {
        bubbles = bubbling;
    }

    platform::FolderEntry file;
};

} // namespace quillon
