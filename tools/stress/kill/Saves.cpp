/*
 * Brings the application to the point where one more key or tap stores something, and reads the
 * stored slots back. Each prepare function returns the change to expect together with that last
 * action, which it does not perform itself. The matching read function gives a slot's content in
 * the same form, so the old content with the change applied can be held against what is found.
 * Logs and drives are recognised by their serial number, typed in as the name, and drives also by
 * a digest of their frames.
 */
#include "stress/kill/Saves.hpp"

#include "driver/DataFiles.hpp"
#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/scenarios/ScenarioLoader.hpp"
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"
#include "haulcraft/modules/parking/ui/controls/ParkingSaveListItemRenderer.hpp"
#include "haulcraft/modules/parking/ui/controls/ParkingSaveLoadList.hpp"
#include "haulcraft/modules/scaling/ScalingSession.hpp"
#include "haulcraft/shared/controls/TextInputAlert.hpp"
#include "stress/Dice.hpp"
#include "stress/Errands.hpp"
#include "toolkit/Alert.hpp"

#include <fmt/core.h>

#include <bit>
#include <charconv>

namespace stress {
namespace {

using namespace haulcraft;
using platform::Key;

void pressEnter(driver::Driver& app) {
    app.press(Key::Enter);
}

void pressEscape(driver::Driver& app) {
    app.press(Key::Escape);
}

void tapYes(driver::Driver& app) {
    app.tap("Yes");
}

/// The save's number, or a throw for a name that no save gave.
int numberIn(const std::string& name) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name has to be a number: "12a" parses as 12 but leaves a character over, and an
    // empty name does not parse.
    if (error != std::errc() || end != name.data() + name.size())
        throw std::runtime_error(fmt::format("A slot holds \"{}\", which no save was named", name));
    return number;
}

PreparedSave prepareLog(driver::Driver& app, const SavedThing& thing, int serial) {
    beginSavingLog(app, thing.firstSlot);
    app.type(std::to_string(serial));
    return {{Change::Kind::Fill, thing.firstSlot, {serial}}, pressEnter};
}

Content readLog(int slot) {
    const std::vector<hos::HOSSaveData> saves = hos::HOSSave::getAllSaves();
    // A slot beyond the end of the list counts as empty, just like one marked so.
    if (slot >= std::ssize(saves) || saves[slot].type == hos::HOSSaveData::Type::EMPTY_SAVE)
        return {};
    // A log that is there but unreadable must not pass for an empty slot, so it throws.
    if (!saves[slot].log)
        throw std::runtime_error("A saved log cannot be read");
    return {numberIn(saves[slot].name)};
}

/// The cargo is stored when the module closes.
PreparedSave prepareCargo(driver::Driver& app, const SavedThing& thing, int) {
    if (auto* greeting = app.find<toolkit::Alert>())
        greeting->close();
    const auto& session = app.get<scaling::ScalingSession>();
    // Waits for the session to come to rest before the key that changes the cargo.
    app.stepUntil([&] { return !session.isAnimating(); });
    // Minus is used only when there is cargo to take off.
    app.press(session.cargoWeight() == 0 ? Key::Equal : Key::Minus);
    // The weight is read after the key press, so it is the changed one that is expected in the
    // store.
    return {{Change::Kind::Fill, thing.firstSlot, {session.cargoWeight()}}, pressEscape};
}

Content readCargo(int) {
    // The slot is ignored because there is a single cargo. Where none is stored, NEVER_SAVED
    // stands in for the weight.
    return {scaling::ScalingSave::cargo().value_or(NEVER_SAVED)};
}

/// FNV-1a over the bits of every number of every frame, in order: a drive cut short, or any frame changed, differs.
std::uint64_t digestOf(const parking::SerializableRecording& record) {
    constexpr std::uint64_t OFFSET_BASIS = 14695981039346656037U;
    constexpr std::uint64_t PRIME = 1099511628211U;
    constexpr int BITS_PER_BYTE = 8;
    std::uint64_t digest = OFFSET_BASIS;
    const auto add = [&](double number) {
        const auto bits = std::bit_cast<std::uint64_t>(number);
        for (std::size_t byte = 0; byte < sizeof bits; ++byte) {
            // Shifting takes the bytes from the lowest up, so the digest does not depend on the
            // machine's byte order.
            digest ^= (bits >> (byte * BITS_PER_BYTE)) & 0xFFU;
            digest *= PRIME;
        }
    };
    // The length goes in first, then four numbers a frame: a drive of 2 frames adds 9 numbers, or
    // 72 bytes.
    add(record.length());
    for (int frame = 0; frame < record.length(); ++frame) {
        add(record.coordinates.at(frame).x);
        add(record.coordinates.at(frame).y);
        add(record.rotations.at(frame));
        add(record.tireRotations.at(frame));
    }
    return digest;
}

std::vector<int> filledSlots(const SavedThing& thing) {
    std::vector<int> filled;
    const std::vector<parking::SaveData> slots = parking::ParkingSave::getSavedRecordings();
    // Stops at the end of the stored list, which may be shorter than the slots that the thing has.
    for (int slot = thing.firstSlot; slot < thing.firstSlot + thing.slots && slot < std::ssize(slots); ++slot) {
        if (slots[slot].type == parking::SaveType::USER_SAVE)
            filled.push_back(slot);
    }
    return filled;
}

/// The lot set up, with no list open: where a drive begins.
void returnToLot(driver::Driver& app) {
    // The screen may come up with the lot or with the replay list open; the list is then closed.
    if (!app.stepUntil([&] { return app.shows("Dockhand") || app.find<parking::ParkingSaveLoadList>(); }))
        throw std::runtime_error("The parking screen did not come up");
    if (app.find<parking::ParkingSaveLoadList>())
        app.press(Key::Back);
    // Past the moment after a layout in which the truck cannot collide.
    app.wait(0.1);
}

constexpr int MOST_STEERING_FRAMES = 20;
constexpr int SHORT_DRIVE_FRAMES = 60;
constexpr int LONG_DRIVE_FRAMES = 1200;
constexpr int LONG_DRIVE_ODDS = 4;

PreparedSave saveDrive(driver::Driver& app, int slot, int serial, Dice& dice) {
    // The first press of Up begins the drive; the steer is turned before the truck moves off. A long drive often ends
    // against something, and is saved as it stands; the slots then hold enough for a save to take a while.
    app.press(Key::Up);
    app.hold(dice.oneIn(2) ? Key::Left : Key::Right, dice.between(0, MOST_STEERING_FRAMES));
    // One drive in four lasts from 60 to 1200 frames, the others from 1 to 60.
    beginSavingDrive(app, slot,
                     dice.oneIn(LONG_DRIVE_ODDS) ? dice.between(SHORT_DRIVE_FRAMES, LONG_DRIVE_FRAMES)
                                                 : dice.between(1, SHORT_DRIVE_FRAMES));
    app.type(std::to_string(serial));
    // The digest comes from the recording in memory, before anything is stored, so a fault in
    // writing or reading the drive shows as a difference.
    const parking::VehicleRecording* drive = app.get<parking::ParkingSession>().tractor().recording();
    if (!drive)
        throw std::runtime_error("The drive was not recorded");
    return {{Change::Kind::Fill, slot, {serial, digestOf(drive->serialize())}}, pressEnter};
}

/// From the replay list.
void tapIcon(driver::Driver& app, int slot, int icon) {
    app.press(Key::R);
    for (const auto* row : app.findAll<parking::ParkingSaveListItemRenderer>()) {
        if (std::any_cast<parking::SaveData>(row->item().data).saveIndex != slot)
            continue;
        std::vector<toolkit::Button*> icons = app.findAll<toolkit::Button>();
        // The search finds the buttons of the whole application, so those outside this row are
        // dropped. What remains is counted in the order found: 0 edits and 1 deletes.
        std::erase_if(icons, [&](const auto* button) { return !row->contains(*button); });
        return app.tap(*icons.at(icon));
    }
    throw std::runtime_error(fmt::format("The replay list has no row for slot {}", slot));
}

PreparedSave renameDrive(driver::Driver& app, int slot, int serial) {
    constexpr int EDIT = 0;
    tapIcon(app, slot, EDIT);
    app.get<TextInputAlert>();
    app.type(std::to_string(serial));
    // Carries no digest, because a rename leaves the frames alone and the change takes them from
    // the old content.
    return {{Change::Kind::Rename, slot, {serial}}, pressEnter};
}

PreparedSave deleteDrive(driver::Driver& app, int slot) {
    constexpr int DELETE = 1;
    tapIcon(app, slot, DELETE);
    // Makes sure that the question is up, since the action handed back is a tap on its answer.
    if (!app.shows("Delete?"))
        throw std::runtime_error("Deleting a drive asked nothing");
    return {{Change::Kind::Empty, slot, {}}, tapYes};
}

/// Saves a drive into a slot, most often one that holds a drive already, or renames or empties a slot.
PreparedSave prepareDrive(driver::Driver& app, const SavedThing& thing, int serial) {
    // Of five choices three save, one renames and one deletes.
    constexpr int CHOICES = 5;
    constexpr int SAVES = 3;
    // Seeded with the serial, so the same serial and the same filled slots lead to the same
    // choices.
    Dice dice(serial);
    returnToLot(app);
    const std::vector<int> filled = filledSlots(thing);
    // With no drive stored there is nothing to rename or delete, so the choice is fixed to saving.
    const int choice = filled.empty() ? 0 : dice.below(CHOICES);
    // The values 0 to 2 save. Half of those saves go to a filled slot and the rest to any slot,
    // which may be filled too: with 2 of 10 filled, 6 in 10 overwrite a drive.
    if (choice < SAVES)
        return saveDrive(
            app, !filled.empty() && dice.oneIn(2) ? dice.pick(filled) : thing.firstSlot + dice.below(thing.slots),
            serial, dice);
    if (choice == SAVES)
        return renameDrive(app, dice.pick(filled), serial);
    return deleteDrive(app, dice.pick(filled));
}

Content readDrive(int slot) {
    const std::vector<parking::SaveData> slots = parking::ParkingSave::getSavedRecordings();
    if (slot >= std::ssize(slots) || slots[slot].type == parking::SaveType::EMPTY_SAVE)
        return {};
    // A drive whose recording cannot be had is an error and not an empty slot.
    if (!slots[slot].recording())
        throw std::runtime_error(fmt::format("The drive in slot {} cannot be replayed", slot));
    return {numberIn(slots[slot].name), digestOf(*slots[slot].recording())};
}

} // namespace

std::string Content::describe() const {
    if (isEmpty())
        return "nothing";
    // A digest of 0 stands for content without frames, such as a log or a cargo, and only the
    // number is shown.
    return frames == 0 ? std::to_string(number) : fmt::format("{} with frames {:016x}", number, frames);
}

Content Change::applyTo(const Content& before) const {
    switch (kind) {
    case Kind::Fill:
        return content;
    case Kind::Rename:
        // The new number with the old frames: a rename that altered the drive itself would not
        // match.
        return {content.number, before.frames};
    case Kind::Empty:
        return {};
    }
    return before;
}

std::span<const SavedThing> savedThings() {
    // Static, because the returned span only points at the table. The two log slots are separate
    // entries, each with a first slot of its own, while the drives share one entry for all their
    // slots.
    static const SavedThing THINGS[] = {
        {HOURS, 0, 1, prepareLog, readLog},
        {HOURS, 1, 1, prepareLog, readLog},
        {SCALING, 0, 1, prepareCargo, readCargo},
        {PARKING, 0, parking::ParkingConstants::MAX_USER_SAVES, prepareDrive, readDrive},
    };
    return THINGS;
}

// Fills the shared list of scenarios from the application's lot file without starting the
// application. The lots stay listed for as long as this object lives.
KnownLots::KnownLots() {
    pugi::xml_document document;
    const std::string& file = driver::dataFiles().at(parking::ScenarioLoader::FILE_NAME);
    if (!document.load_buffer(file.data(), file.size()))
        throw std::runtime_error("The lots cannot be read");
    parking::ScenarioLoader::addScenarios(document.document_element());
}

// Clears the shared list, so an object of this type has to outlive the use of its lots.
KnownLots::~KnownLots() {
    parking::Scenarios::clear();
}

} // namespace stress
