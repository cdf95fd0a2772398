/*
 * Saves, renames, loads and deletes logs through one drop-down list that is refilled each time it
 * is shown. A press on Save or Load goes through request to showList, and the list's own events
 * then lead to a handler that acts at once or opens a question whose Yes carries the record
 * onward. currentList_ tells which of the two fillings is showing, and dialog_ whether a question,
 * prompt or error is open; together they decide what may open next. The selected state of both
 * buttons is derived from currentList_ and never kept apart from it.
 */
#include "haulcraft/modules/hos/ui/HOSSaveLoadManager.hpp"

#include "haulcraft/modules/hos/HOSConstants.hpp"
#include "haulcraft/modules/hos/HOSSave.hpp"
#include "haulcraft/modules/hos/HOSSession.hpp"
#include "haulcraft/modules/hos/PresetLoader.hpp"
#include "haulcraft/modules/hos/ui/controls/HOSSaveListItemRenderer.hpp"
#include "haulcraft/shared/controls/ErrorAlert.hpp"
#include "haulcraft/shared/controls/SaveLoadList.hpp"
#include "haulcraft/shared/controls/TextInputAlert.hpp"
#include "haulcraft/shared/events/SaveLoadEvent.hpp"
#include "platform/Log.hpp"
#include "scene/Engine.hpp"
#include "toolkit/PopUpManager.hpp"
#include "toolkit/ToggleButton.hpp"

#include <fmt/core.h>

namespace haulcraft::hos {

namespace {

using scene::Key;
using enum HOSSaveData::Type;

/// The list's frame overlaps its button by this much.
constexpr double LIST_OVERLAP = 2;

std::vector<toolkit::ListItem> getSaves(const std::string& emptyName) {
    std::vector<HOSSaveData> saves = HOSSave::getAllSaves();
    // Pads the list to its full number of slots. The index is the size before the row is added, so
    // after three saves the next record gets index 3 and is shown as "4.".
    while (std::ssize(saves) < HOSConstants::MAX_USER_SAVES)
        saves.push_back({.saveIndex = static_cast<int>(saves.size())});

    std::vector<toolkit::ListItem> rows;
    for (const HOSSaveData& save : saves)
        rows.push_back(
            {fmt::format("{}. {}", save.saveIndex + 1, save.type == EMPTY_SAVE ? emptyName : save.name), save});
    return rows;
}

std::vector<toolkit::ListItem> getSavesAndPresets() {
    std::vector<toolkit::ListItem> rows = getSaves("Empty...");
    // Presets follow the slots and carry no number, as they have no place among the slots that can
    // be written.
    for (const HOSSaveData& preset : PresetLoader::instance()->presets())
        rows.push_back({preset.name, preset.clone()});
    return rows;
}

} // namespace

HOSSaveLoadManager::HOSSaveLoadManager(HOSSession& session, toolkit::ToggleButton& btnSave,
                                       toolkit::ToggleButton& btnLoad)
    : session_(session), btnSave_(btnSave), btnLoad_(btnLoad) {
    updateLoadButton();
}

void HOSSaveLoadManager::hideList() {
    // A set currentList_ implies that list_ exists, since showList builds the list first. The
    // value is cleared in onListClosed and not here.
    if (currentList_)
        list_->close();
}

bool HOSSaveLoadManager::autoSave() {
    platform::trace("Writing auto-save...");
    // The result goes back to the caller and no alert is shown, unlike a failed save made from the
    // list.
    return HOSSave::autoSave({HOSSave::AUTO_SAVE, USER_SAVE, session_.logController().log(), -1});
}

void HOSSaveLoadManager::onDispose() {
    hideList();
    if (list_)
        list_->dispose();
    // The reference is weak, so this also covers a dialog that has already gone.
    if (dialog_)
        dialog_->dispose();
    EventDispatcher::onDispose();
}

void HOSSaveLoadManager::listen(bool on) {
    btnSave_.setEventListener(on, scene::Event::TRIGGERED, this, &HOSSaveLoadManager::showSaveList);
    btnLoad_.setEventListener(on, scene::Event::TRIGGERED, this, &HOSSaveLoadManager::showLoadList);
}

void HOSSaveLoadManager::updateLoadButton() {
    btnLoad_.setVisible(HOSSave::hasSavedSessions() || !PresetLoader::instance()->presets().empty());
}

void HOSSaveLoadManager::updateToggles() {
    btnSave_.setSelected(isShowingSaveList());
    btnLoad_.setSelected(isShowingLoadList());
}

// Refuses a Load list whose button is hidden, a list that is already showing, and any list while a
// dialog is open. The toggles are set again even then, so that a refused press cannot leave its
// button in the wrong state.
void HOSSaveLoadManager::request(ListKind kind) {
    const bool offered = kind == ListKind::SAVE_LIST || btnLoad_.visible();
    if (offered && currentList_ != kind && !dialog_)
        showList(kind);
    updateToggles();
}

// Also switches an open list to the other kind, or refreshes it after a deletion, without closing
// it first.
void HOSSaveLoadManager::showList(ListKind kind) {
    if (!list_)
        buildList();
    const bool saving = kind == ListKind::SAVE_LIST;
    // Cleared before the rows change, so that an index chosen in the old rows does not carry over
    // to the new ones.
    list_->setSelectedIndex(toolkit::List::NO_SELECTION);
    list_->setItems(saving ? getSaves("Create new save...") : getSavesAndPresets());

    const scene::Rect button = (saving ? btnSave_ : btnLoad_).bounds();
    // With a button at x 100 whose bottom is at 40, the list goes to 98, 38. On a stage 600 high
    // it may then grow to 562, which ends at the stage's lower edge.
    list_->setPosition(button.x - LIST_OVERLAP, button.bottom() - LIST_OVERLAP);
    list_->setMaxHeight(scene::mainStage().stageHeight() - list_->y());
    scene::mainStage().addChild(list_);
    list_->setVisible(true);
    list_->scrollTo({}, 0);
    list_->dontCloseImmediately();
    currentList_ = kind;
    updateToggles();
}

void HOSSaveLoadManager::buildList() {
    list_ = scene::make<SaveLoadList>(false);
    list_->setItemRendererFactory([] { return scene::make<HOSSaveListItemRenderer>(); });
    list_->addEventListener(SaveLoadEvent::CONFIRM_SELECTION, this, &HOSSaveLoadManager::onConfirmSelection);
    list_->addEventListener(SaveLoadEvent::PRESSED_EDIT, this, &HOSSaveLoadManager::onPressEdit);
    list_->addEventListener(SaveLoadEvent::PRESSED_DELETE, this, &HOSSaveLoadManager::onPressDelete);
    list_->addEventListener(scene::Event::CLOSE, this, &HOSSaveLoadManager::onListClosed);
}

// The one place that clears currentList_, so the buttons follow however the list came to close.
void HOSSaveLoadManager::onListClosed() {
    currentList_.reset();
    updateToggles();
}

void HOSSaveLoadManager::onConfirmSelection() {
    // Beneath any question, a row chosen by a key must not open another one over it.
    const toolkit::ListItem* row = list_->selectedItem();
    if (!row || toolkit::PopUpManager::instance().topModalPopUp())
        return;
    // Both functions that fill the list store this type, and any other would make the cast throw.
    // The record is copied out, so it survives the list being closed or refilled.
    const auto record = std::any_cast<HOSSaveData>(row->data);
    if (isShowingSaveList())
        confirmSave(record);
    else
        confirmLoad(record);
}

void HOSSaveLoadManager::onPressEdit(const SaveLoadEvent& event) {
    // Presets and empty slots are passed over. A user save keeps its own log and index, so
    // confirming the prompt writes the same log back under the new name.
    if (const auto record = std::any_cast<HOSSaveData>(event.saveData); record.type == USER_SAVE && !dialog_)
        askForName(record);
}

void HOSSaveLoadManager::onPressDelete(const SaveLoadEvent& event) {
    if (dialog_ || !currentList_)
        return;
    const auto record = std::any_cast<HOSSaveData>(event.saveData);
    // The kind is captured now because the list may have closed by the time Yes is pressed. The
    // guard above makes it safe to read the optional.
    const scene::Action yes(this, [this, index = record.saveIndex, kind = *currentList_] { deleteSlot(index, kind); });
    askOverList(BackButtonAlert::show({fmt::format("Delete \"{}\"?", record.name), "Delete?", {{"No"}, {"Yes", yes}}}));
}

void HOSSaveLoadManager::confirmSave(const HOSSaveData& slot) {
    // The session's log is fetched when this runs, which for an occupied slot is after Yes and not
    // when the question opens. An empty slot with index 2 is offered the name "Save 3", an
    // occupied one its present name.
    const auto nameCurrentLog = [this, index = slot.saveIndex](const std::string& name) {
        askForName({name, USER_SAVE, session_.logController().log(), index});
    };
    if (slot.type == EMPTY_SAVE)
        return nameCurrentLog(fmt::format("Save {}", slot.saveIndex + 1));

    const scene::Action yes(this, [nameCurrentLog, name = slot.name] { nameCurrentLog(name); });
    askOverList(
        AlertWithKeyMappings::show({fmt::format("Overwrite \"{}\"?", slot.name), "Overwrite?", {{"No"}, {"Yes", yes}}},
                                   {{Key::N}, {Key::Y, yes}}));
}

void HOSSaveLoadManager::askForName(HOSSaveData record) {
    // prompt_ is assigned only further down, which works because the text is read when OK runs.
    // Only the log is moved out of the record, so its name can still fill the prompt.
    const scene::Action ok(this, [this, log = std::move(record.log), saveIndex = record.saveIndex] {
        save({prompt_->inputText(), USER_SAVE, log, saveIndex});
    });
    hideList();
    prompt_ = TextInputAlert::show({{"Cancel"}, {"OK", ok}}, {{Key::Enter, ok}});
    prompt_->setInputText(record.name);
    dialog_ = prompt_.get();
}

void HOSSaveLoadManager::save(const HOSSaveData& record) {
    if (!HOSSave::saveSession(record))
        dialog_ = showUnableToSaveAlert();
    updateLoadButton();
}

void HOSSaveLoadManager::confirmLoad(const HOSSaveData& record) {
    if (record.type == EMPTY_SAVE)
        return;
    if (!session_.hasWorkToLose())
        return load(record);
    const scene::Action yes(this, [this, record] { load(record); });
    askOverList(BackButtonAlert::show({"Clear graph and load selected?", "Load", {{"No"}, {"Yes", yes}}},
                                      {{Key::N}, {Key::Y, yes}}));
}

void HOSSaveLoadManager::askOverList(const std::shared_ptr<toolkit::Alert>& question) {
    dialog_ = question;
    list_->stayOpenPast(*question);
}

// Callers pass a record of their own and not the list's row, so closing the list first does not
// disturb it. A record without a log ends in the error, with the session untouched.
void HOSSaveLoadManager::load(const HOSSaveData& record) {
    hideList();
    if (!record.log) {
        dialog_ = BackButtonAlert::show(
            {"Failed to load save data: no save data exists, or save is corrupted.", "Error", {{"Close"}}});
        return;
    }
    session_.loadLog(*record.log);
    if (record.type == PRESET)
        session_.setDayByIndex(0);
}

void HOSSaveLoadManager::deleteSlot(int index, ListKind shownList) {
    // Showing the list again rereads the saves, which drops the deleted row. After a failure the
    // rows stay as they were.
    if (HOSSave::deleteSave(index))
        showList(shownList);
    else
        dialog_ = showUnableToSaveAlert();
}

} // namespace haulcraft::hos
