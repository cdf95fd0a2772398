#pragma once

#include "scene/Event.hpp"

#include <any>

namespace haulcraft {

/// The events of the save and load lists and their rows.
struct SaveLoadEvent : scene::Event {
    using Type = scene::EventType<SaveLoadEvent>;

    static constexpr Type SAVED{"saved"};
    static constexpr Type LOADED{"loaded"};
    static constexpr Type PRESSED_EDIT{"pressedEdit"};
    static constexpr Type PRESSED_DELETE{"pressedDelete"};
    static constexpr Type PRESSED_IMPORT{"pressedImport"};
    static constexpr Type PRESSED_EXPORT{"pressedExport"};
    /// A replay was read from a file into its slot.
    static constexpr Type IMPORTED{"imported"};
    static constexpr Type OPENED_LIST{"openedList"};
    static constexpr Type PRESSED_INFO{"pressedInfo"};
    static constexpr Type PRESSED_SAVE{"pressedSave"};
    /// Carries no record: the list's selection tells which row is meant.
    static constexpr scene::Event::Type CONFIRM_SELECTION{"confirmSelection"};

    /// The record of the row.
    std::any saveData;
};

} // namespace haulcraft
