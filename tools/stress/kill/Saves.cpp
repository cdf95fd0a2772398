#include "stress/kill/Saves.hpp"

#include "haulcraft/modules/scaling/ScalingSession.hpp"
#include "stress/Errands.hpp"
#include "toolkit/Alert.hpp"

namespace stress {
namespace {

using namespace haulcraft;
using platform::Key;

int typeName(driver::Driver& app, int serial) {
    app.type(std::to_string(serial));
    return serial;
}

int prepareLog(driver::Driver& app, int slot, int serial) {
    beginSavingLog(app, slot);
    return typeName(app, serial);
}

int readLog(int slot) {
    const std::vector<hos::HOSSaveData> saves = hos::HOSSave::getAllSaves();
    if (slot >= std::ssize(saves) || saves[slot].type == hos::HOSSaveData::Type::EMPTY_SAVE)
        return NEVER_SAVED;
    if (!saves[slot].log)
        throw std::runtime_error("A saved log cannot be read");
    return std::stoi(saves[slot].name);
}

/// The cargo is stored when the module closes.
int prepareCargo(driver::Driver& app, int, int) {
    if (auto* greeting = app.find<toolkit::Alert>())
        greeting->close();
    const auto& session = app.get<scaling::ScalingSession>();
    app.stepUntil([&] { return !session.isAnimating(); });
    app.press(session.cargoWeight() == 0 ? Key::Equal : Key::Minus);
    return session.cargoWeight();
}

int readCargo(int) {
    return scaling::ScalingSave::cargo().value_or(NEVER_SAVED);
}

} // namespace

std::span<const SavedThing> savedThings() {
    static const SavedThing THINGS[] = {
        {HOURS, 0, prepareLog, Key::Enter, readLog},
        {HOURS, 1, prepareLog, Key::Enter, readLog},
        {SCALING, 0, prepareCargo, Key::Escape, readCargo},
    };
    return THINGS;
}

} // namespace stress
