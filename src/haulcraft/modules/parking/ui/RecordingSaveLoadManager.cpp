/*
 * Runs one drop-down list that serves in turn as the save, replays and lessons list, with
 * currentList_ telling which of them is up. A button press fills and places it, a row event comes
 * back with its SaveData, and the handler acts at once or opens a dialog whose action carries on.
 * While dialog_ refers to an open dialog, confirming, editing, deleting, exporting and importing
 * are ignored. Changes to the slots go through ParkingSave, after which the list is closed or
 * filled again from the store. Replays are started through the session's loadReplay().
 */
#include "haulcraft/modules/parking/ui/RecordingSaveLoadManager.hpp"

#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/lessons/LessonMetadataLoader.hpp"
#include "haulcraft/modules/parking/ui/ReplayFileTransfer.hpp"
#include "haulcraft/modules/parking/ui/controls/ParkingSaveLoadList.hpp"
#include "haulcraft/modules/parking/ui/screens/RecordingInfoScreen.hpp"
#include "haulcraft/shared/controls/CancelOnlyAlert.hpp"
#include "haulcraft/shared/controls/ErrorAlert.hpp"
#include "haulcraft/shared/controls/TextInputAlert.hpp"
#include "haulcraft/shared/events/SaveLoadEvent.hpp"
#include "scene/Engine.hpp"
#include "toolkit/ToggleButton.hpp"

#include <fmt/core.h>

namespace haulcraft::parking {

namespace {

using scene::Key;

/// The list's frame overlaps its button by this much.
constexpr double LIST_OVERLAP = 2;
// Gives four checks a second while the lessons are still being read.
constexpr double LESSONS_RETRY_SECONDS = 0.25;

// Shared by renaming, loading and importing, which can each meet a row whose recording is
// unusable.
constexpr const char* UNREADABLE_RECORDING =
    "Failed to load saved recording: no save data exists, or save is corrupted.";

/// The slots in slot order, each emptied or never used one under the given name.
std::vector<SaveData> slotRows(const std::string& emptyName) {
    std::vector<SaveData> rows = ParkingSave::getSavedRecordings();
    // An added row takes its position as its slot index: after three stored rows the next one gets
    // index 3. The stored rows must therefore fill the positions from 0 on without gaps.
    while (std::ssize(rows) < ParkingConstants::MAX_USER_SAVES)
        rows.emplace_back("", SaveType::EMPTY_SAVE, nullptr, static_cast<int>(rows.size()));
    // Done after the padding, so that emptied slots and added rows get the same placeholder.
    for (SaveData& row : rows) {
        if (row.type == SaveType::EMPTY_SAVE)
            row.name = emptyName;
    }
    return rows;
}

std::vector<toolkit::ListItem> listItems(std::vector<SaveData> rows) {
    std::vector<toolkit::ListItem> items;
    for (SaveData& row : rows) {
        // The label has to be taken before the row is moved into the item's data, where the
        // handlers find it again with any_cast<SaveData>.
        std::string label = row.listName();
        items.push_back({std::move(label), std::move(row)});
    }
    return items;
}

} // namespace

RecordingSaveLoadManager::RecordingSaveLoadManager(ParkingSession& session, const VehicleControllers& controllers,
                                                   toolkit::Button& btnSave, toolkit::ToggleButton& btnLoad,
                                                   toolkit::ToggleButton& btnLessons)
    : session_(session),
      controllers_(controllers),
      btnSave_(btnSave),
      btnLoad_(btnLoad),
      btnLessons_(btnLessons),
      lessonsReader_(scene::makeOwned<LessonMetadataLoader>()),
      fileTransfer_(scene::makeOwned<ReplayFileTransfer>()) {
    // The listeners go on before load(), so that a failure reported during that call is not
    // missed.
    lessonsReader_->addEventListener(scene::Event::IO_ERROR, this, &RecordingSaveLoadManager::onLessonsFailed);
    fileTransfer_->addEventListener(SaveLoadEvent::IMPORTED, this, &RecordingSaveLoadManager::onImported);
    fileTransfer_->addEventListener(scene::Event::CLOSE, this, &RecordingSaveLoadManager::onFileBrowserClosed);
    lessonsReader_->load();
    btnLoad_.setVisible(true);
}

RecordingSaveLoadManager::~RecordingSaveLoadManager() = default;

void RecordingSaveLoadManager::enableEvents() {
    for (auto [button, handler] : {std::pair{&btnSave_, &RecordingSaveLoadManager::onPressSave},
                                   {&btnLoad_, &RecordingSaveLoadManager::onPressLoad},
                                   {&btnLessons_, &RecordingSaveLoadManager::onPressLessons}}) {
        // A button that becomes visible later gets no listener until this method runs again.
        if (button->visible())
            button->addEventListener(scene::Event::TRIGGERED, this, handler);
    }
}

// Visibility is not asked here, since a button may have been hidden after its listener was added.
void RecordingSaveLoadManager::disableEvents() {
    btnSave_.removeEventListener(scene::Event::TRIGGERED, this, &RecordingSaveLoadManager::onPressSave);
    btnLoad_.removeEventListener(scene::Event::TRIGGERED, this, &RecordingSaveLoadManager::onPressLoad);
    btnLessons_.removeEventListener(scene::Event::TRIGGERED, this, &RecordingSaveLoadManager::onPressLessons);
}

// Calls itself again after each delay until isLoaded() holds; the null check ends the repeats once
// onLessonsFailed() has dropped the reader. READY is listened for even if the list can be shown at
// once, so that onLessonsReady() can fill it again.
void RecordingSaveLoadManager::showLessonsList() {
    if (!lessonsReader_)
        return;
    lessonsReader_->addEventListener(LessonMetadataLoader::READY, this, &RecordingSaveLoadManager::onLessonsReady);
    if (lessonsReader_->isLoaded())
        showList(ListKind::LESSONS_LIST);
    else
        scene::animationClock().delayCall(LESSONS_RETRY_SECONDS, {this, [this] { showLessonsList(); }});
}

// currentList_ is not cleared here but in onListClosed(), which also covers a list that closes by
// itself.
void RecordingSaveLoadManager::hideList() {
    if (currentList_)
        list_->close();
}

void RecordingSaveLoadManager::onDispose() {
    disableEvents();
    hideList();
    if (list_)
        list_->dispose();
    if (dialog_)
        dialog_->dispose();
    lessonsReader_.reset();
    fileTransfer_.reset();
    EventDispatcher::onDispose();
}

void RecordingSaveLoadManager::onPressLoad() {
    // Must be read before hideList(), because closing clears currentList_. The save list counts as
    // well, so a press on Replays while that one is up merely closes it.
    const bool closes = isShowingSaveList() || isShowingLoadList();
    hideList();
    if (!closes)
        showLoadList();
    updateToggles();
}

void RecordingSaveLoadManager::onPressLessons() {
    const bool closes = isShowingLessonList();
    hideList();
    if (!closes)
        showLessonsList();
    updateToggles();
}

// Takes both lights from currentList_, so a press that closed a list, or that still waits for the
// lessons, leaves its button unlit.
void RecordingSaveLoadManager::updateToggles() {
    btnLoad_.setSelected(isShowingLoadList());
    btnLessons_.setSelected(isShowingLessonList());
}

void RecordingSaveLoadManager::showList(ListKind kind) {
    switch (kind) {
    case ListKind::SAVE_LIST:
        return showList(kind, slotRows("Save new recording..."));
    case ListKind::LOAD_LIST:
        return showList(kind, slotRows("Empty..."));
    case ListKind::LESSONS_LIST:
        // Without a reader the list comes up empty instead of dereferencing null.
        return showList(kind, lessonsReader_ ? lessonsReader_->lessons() : std::vector<SaveData>{});
    }
}

void RecordingSaveLoadManager::showList(ListKind kind, std::vector<SaveData> rows) {
    dispatchEvent(SaveLoadEvent::OPENED_LIST);
    if (!list_)
        buildList();
    // The old selection goes before the items change, since its index would otherwise point at an
    // unrelated new row.
    list_->setSelectedIndex(toolkit::List::NO_SELECTION);
    list_->setItems(listItems(std::move(rows)));
    scene::mainStage().addChild(list_);
    // Forces the layout now, because placeList() needs the width that the list has with its new
    // rows.
    list_->validate();
    placeList(kind);
    list_->setVisible(true);
    list_->scrollTo({}, 0);
    currentList_ = kind;
    // A list that opens again after a rename or a delete is lit on its button as well.
    updateToggles();
}

// Built on first use and kept for all three kinds, so the handlers consult currentList_ where the
// kind matters.
void RecordingSaveLoadManager::buildList() {
    list_ = scene::make<ParkingSaveLoadList>();
    list_->addEventListener(SaveLoadEvent::CONFIRM_SELECTION, this, &RecordingSaveLoadManager::onConfirmSelection);
    list_->addEventListener(SaveLoadEvent::PRESSED_EDIT, this, &RecordingSaveLoadManager::onPressEdit);
    list_->addEventListener(SaveLoadEvent::PRESSED_DELETE, this, &RecordingSaveLoadManager::onPressDelete);
    list_->addEventListener(SaveLoadEvent::PRESSED_INFO, this, &RecordingSaveLoadManager::onPressInfo);
    list_->addEventListener(SaveLoadEvent::PRESSED_EXPORT, this, &RecordingSaveLoadManager::onPressExport);
    list_->addEventListener(SaveLoadEvent::PRESSED_IMPORT, this, &RecordingSaveLoadManager::onPressImport);
    list_->addEventListener(scene::Event::CLOSE, this, &RecordingSaveLoadManager::onListClosed);
}

void RecordingSaveLoadManager::placeList(ListKind kind) {
    const toolkit::Button& button = kind == ListKind::SAVE_LIST   ? btnSave_
                                    : kind == ListKind::LOAD_LIST ? btnLoad_
                                                                  : btnLessons_;
    const scene::Stage& stage = scene::mainStage();
    const scene::Rect source = button.getBounds(stage);
    // A button in the right half gets the list to its left, so that it doesn't run off the stage.
    // On a stage 1000 wide, a button at x 700 puts a list 300 wide at 400, while a button at x 200
    // puts it at 198.
    const double x = source.x > stage.stageWidth() / 2.0 ? source.x - list_->width() : source.x - LIST_OVERLAP;
    list_->setPosition(x, source.bottom() - LIST_OVERLAP);
    // Needs the y just set: with the list at 58 on a stage 600 high, it may grow to 542 and then
    // ends at the stage's lower edge.
    list_->setMaxHeight(stage.stageHeight() - list_->y());
}

void RecordingSaveLoadManager::onListClosed() {
    currentList_.reset();
    btnLoad_.setSelected(false);
    btnLessons_.setSelected(false);
}

// Dropping the reader makes later presses on Lessons do nothing, as showLessonsList() returns on
// null.
void RecordingSaveLoadManager::onLessonsFailed() {
    lessonsReader_.reset();
    showErrorAlert("Unable to load Lessons");
}

void RecordingSaveLoadManager::onLessonsReady() {
    lessonsReader_->removeEventListener(LessonMetadataLoader::READY, this, &RecordingSaveLoadManager::onLessonsReady);
    // A drive or a replay that began meanwhile keeps the screen.
    if (session_.isBeingSetUp())
        showList(ListKind::LESSONS_LIST);
}

void RecordingSaveLoadManager::onConfirmSelection() {
    const toolkit::ListItem* item = list_->selectedItem();
    if (!item || dialog_)
        return;
    // The row is copied out of the item, so it stays valid when the list is filled again. Lessons
    // and replays both take the load path below.
    const auto row = std::any_cast<SaveData>(item->data);
    if (isShowingSaveList())
        confirmSave(row);
    else
        confirmLoad(row);
}

void RecordingSaveLoadManager::onPressEdit(const SaveLoadEvent& event) {
    const auto row = std::any_cast<SaveData>(event.saveData);
    if (row.type != SaveType::USER_SAVE || dialog_ || !currentList_)
        return;
    // Renaming writes the whole row again, recording included, so a row without a readable one is
    // turned away before the prompt opens.
    if (!row.recording()) {
        track(showErrorAlert(UNREADABLE_RECORDING));
        return;
    }
    setListAnswersTouches(false);
    // The list kind is captured now, because currentList_ may have been cleared by the time the
    // prompt is answered.
    openPrompt(row.name, {this, [this, row, kind = *currentList_] { rename(row, kind); }});
}

void RecordingSaveLoadManager::onPressDelete(const SaveLoadEvent& event) {
    const auto row = std::any_cast<SaveData>(event.saveData);
    if (row.type != SaveType::USER_SAVE || dialog_)
        return;
    setListAnswersTouches(false);
    alertOpen_ = true;
    // Holds the slot index by value, so the answer applies to the row that was asked about even if
    // the selection has moved since.
    const scene::Action yes(this, [this, index = row.saveIndex] { deleteSlot(index); });
    const auto question =
        CancelOnlyAlert::show({fmt::format("Delete \"{}\"?", row.name), "Delete?", {{"No"}, {"Yes", yes}}});
    question->addEventListener(scene::Event::CLOSE, this, [this] {
        alertOpen_ = false;
        setListAnswersTouches(true);
    });
    track(question);
}

void RecordingSaveLoadManager::onPressInfo(const SaveLoadEvent& event) {
    const auto row = std::any_cast<SaveData>(event.saveData);
    // A second press while a sheet is open does nothing, so sheets don't pile up.
    if (!row.recording() || RecordingInfoScreen::isOpen())
        return;
    const auto sheet = scene::make<RecordingInfoScreen>(row, row.name);
    scene::mainStage().addChild(sheet);
    sheet->show();
}

void RecordingSaveLoadManager::onPressExport(const SaveLoadEvent& event) {
    if (!alertOpen_ && !dialog_)
        fileTransfer_->exportReplay(std::any_cast<SaveData>(event.saveData));
}

void RecordingSaveLoadManager::onPressImport(const SaveLoadEvent& event) {
    if (alertOpen_ || dialog_)
        return;
    // Just the slot index matters here, so an empty row is as good a target as a used one.
    fileTransfer_->importInto(std::any_cast<SaveData>(event.saveData).saveIndex);
    // The browser covers the list, whose closing by a tap beside it must not take a tap in the browser.
    if (fileTransfer_->isBusy())
        setListAnswersTouches(false);
}

// Comes before onImported(), since the transfer sends its close event before it parses and stores
// the file.
void RecordingSaveLoadManager::onFileBrowserClosed() {
    setListAnswersTouches(true);
    if (list_)
        list_->dontCloseImmediately();
}

// The row is already stored when this runs, so a replay that fails to load still keeps its slot.
void RecordingSaveLoadManager::onImported(const SaveLoadEvent& event) {
    btnLoad_.setVisible(true);
    hideList();
    if (!session_.loadReplay(std::any_cast<SaveData>(event.saveData)))
        track(showErrorAlert(UNREADABLE_RECORDING));
}

// An empty slot goes straight to the name prompt, where index 2 suggests "Recording 3"; its own
// name is a placeholder and is not offered. A used slot asks first and then suggests its present
// name. The Y key shares its action with the Yes button.
void RecordingSaveLoadManager::confirmSave(const SaveData& slot) {
    if (slot.type == SaveType::EMPTY_SAVE)
        return askForDriveName(slot.saveIndex, fmt::format("Recording {}", slot.saveIndex + 1));

    const scene::Action yes(this, [this, index = slot.saveIndex, name = slot.name] { askForDriveName(index, name); });
    track(
        AlertWithKeyMappings::show({fmt::format("Overwrite \"{}\"?", slot.name), "Overwrite?", {{"No"}, {"Yes", yes}}},
                                   {{Key::N}, {Key::Y, yes}}));
}

void RecordingSaveLoadManager::askForDriveName(int slotIndex, const std::string& name) {
    // The text is read from prompt_ when OK is pressed, not captured here, so it includes what the
    // user typed.
    openPrompt(name, {this, [this, slotIndex] { saveDrive(slotIndex, prompt_->inputText()); }});
    hideList();
}

void RecordingSaveLoadManager::saveDrive(int slotIndex, const std::string& name) {
    // Without a record there is nothing to store, and the slot keeps what it held.
    const std::shared_ptr<SerializableRecording> record = session_.serializeLastDrive();
    if (!record)
        return;
    const SaveData row(name, SaveType::USER_SAVE, record, slotIndex);
    if (!ParkingSave::saveRecording(row))
        return showUnableToSave();
    btnLoad_.setVisible(true);
    bubbleEvent(SaveLoadEvent::SAVED, {.saveData = row});
}

// Serves both replays and lessons. On failure the list stays open beneath the error, so another
// row can be picked.
void RecordingSaveLoadManager::confirmLoad(const SaveData& row) {
    if (row.type == SaveType::EMPTY_SAVE)
        return;
    if (!session_.loadReplay(row)) {
        track(showErrorAlert(UNREADABLE_RECORDING));
        return;
    }
    hideList();
}

// Writes the same recording back to the same slot under the new name, then opens the list again so
// that its rows are read afresh from the store.
void RecordingSaveLoadManager::rename(const SaveData& row, ListKind shownList) {
    if (!ParkingSave::saveRecording({prompt_->inputText(), SaveType::USER_SAVE, row.recording(), row.saveIndex}))
        return showUnableToSave();
    hideList();
    showList(shownList);
}

void RecordingSaveLoadManager::deleteSlot(int slotIndex) {
    if (!ParkingSave::deleteRecording(slotIndex))
        return showUnableToSave();
    // Opening the list again reads the slots anew, so the deleted row turns into an "Empty..."
    // one.
    hideList();
    showLoadList();
}

void RecordingSaveLoadManager::showUnableToSave() {
    track(showUnableToSaveAlert());
}

void RecordingSaveLoadManager::openPrompt(const std::string& name, scene::Action ok) {
    alertOpen_ = true;
    setControllersEnabled(false);
    // The OK button and the Enter key share one action, so both confirm in the same way.
    const auto prompt = TextInputAlert::show({{"Cancel"}, {"OK", ok}}, {{Key::Enter, ok}});
    prompt->setInputText(name);
    // Undoes the whole lock at once, including the list's touches, which onPressEdit() turned off
    // before calling this method.
    prompt->addEventListener(scene::Event::CLOSE, this, [this] {
        alertOpen_ = false;
        setControllersEnabled(true);
        setListAnswersTouches(true);
    });
    prompt_ = prompt;
    track(prompt);
}

// The reference is weak, so a dialog that is gone no longer blocks the handlers that test dialog_.
// A newer dialog replaces an older one here.
void RecordingSaveLoadManager::track(const std::shared_ptr<toolkit::Alert>& dialog) {
    dialog_ = dialog;
    if (list_)
        list_->stayOpenPast(*dialog);
}

void RecordingSaveLoadManager::setControllersEnabled(bool enabled) {
    for (const auto& controller : controllers_)
        controller->setEnabled(enabled);
}

void RecordingSaveLoadManager::setListAnswersTouches(bool answers) {
    // There is no list before the first one has been opened, as when an early call comes in.
    if (list_)
        list_->setTouchable(answers);
}

} // namespace haulcraft::parking
