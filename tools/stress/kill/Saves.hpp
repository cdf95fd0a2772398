#pragma once

#include "driver/Driver.hpp"
#include "stress/Simulators.hpp"

#include <compare>
#include <cstdint>
#include <span>
#include <string>

namespace stress {

inline constexpr int NEVER_SAVED = -1;

/// What a slot or a setting holds: the number of the save that put it there, and for a drive a digest of its frames.
struct Content {
    int number = NEVER_SAVED;
    std::uint64_t frames = 0;

    bool isEmpty() const { return number == NEVER_SAVED; }
    std::string describe() const;
    auto operator<=>(const Content&) const = default;
};

/// What one save does to one slot.
struct Change {
    enum class Kind { Fill, Rename, Empty };

    Kind kind = Kind::Fill;
    int slot = 0;
    /// The new content of a filled slot; of a renamed one only the number counts.
    Content content;

    Content applyTo(const Content& before) const;
};

/// The last step of a save, which the kill may interrupt.
using Finish = void (*)(driver::Driver& app);

struct PreparedSave {
    Change change;
    Finish finish;
};

/// Something that a user saves over and over: a slot, a few slots, or a setting. Each save is told from the last by a
/// number.
struct SavedThing {
    const Simulator& simulator;
    /// The slots it saves into, from `firstSlot`; a setting has one.
    int firstSlot;
    int slots;
    /// Does all but the last step of a save, and tells what the save will change.
    PreparedSave (*prepare)(driver::Driver& app, const SavedThing& thing, int serial);
    /// What the host's store holds in a slot. Throws when what is there cannot be used.
    Content (*read)(int slot);
};

std::span<const SavedThing> savedThings();

/// Makes the lots known while it lasts, as the parking module does: a stored drive names its lot, and reads as a drive
/// only when that lot is known.
class KnownLots {
public:
    KnownLots();
    ~KnownLots();
    KnownLots(const KnownLots&) = delete;
    KnownLots& operator=(const KnownLots&) = delete;
};

} // namespace stress
