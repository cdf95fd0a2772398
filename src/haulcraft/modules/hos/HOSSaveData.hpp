#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyLogModel.hpp"

namespace haulcraft::hos {

/// A log with its name: a save slot, a preset or the auto-save.
struct HOSSaveData {
    enum class Type { USER_SAVE, EMPTY_SAVE, PRESET };

    std::string name;
    Type type = Type::EMPTY_SAVE;
    /// None in an empty slot, and in one that cannot be read.
    std::optional<DutyLogModel> log;
    /// The slot, from 0; 0 for every preset and -1 for the auto-save.
    int saveIndex = 0;

    HOSSaveData clone() const { return *this; }
    const std::string& toString() const { return name; }
};

} // namespace haulcraft::hos
