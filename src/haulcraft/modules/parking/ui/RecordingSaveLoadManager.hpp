#pragma once

#include "haulcraft/modules/parking/recording/SaveData.hpp"
#include "haulcraft/modules/parking/ui/input/VehicleController.hpp"
#include "quillon/interfaces/IEventToggle.hpp"
#include "scene/EventDispatcher.hpp"

namespace toolkit {
class Alert;
class Button;
class ToggleButton;
} // namespace toolkit

namespace haulcraft {
class TextInputAlert;
struct SaveLoadEvent;
} // namespace haulcraft

namespace haulcraft::parking {

class LessonMetadataLoader;
class ParkingSaveLoadList;
class ParkingSession;
class ReplayFileTransfer;

/// Runs the three lists that drop down from "Save Replay", "Replays" and "Lessons", with their questions and prompts:
/// a drive is saved into one of the replay slots, a stored drive is renamed, deleted or looked into, and a stored
/// drive or a lesson is replayed. It sends "openedList" before a list opens and a bubbling "saved" after a drive was
/// stored.
class RecordingSaveLoadManager final : public scene::EventDispatcher, public quillon::IEventToggle {
public:
    /// Starts reading the lessons.
    RecordingSaveLoadManager(ParkingSession& session, const VehicleControllers& controllers, toolkit::Button& btnSave,
                             toolkit::ToggleButton& btnLoad, toolkit::ToggleButton& btnLessons);
    ~RecordingSaveLoadManager() override;

    /// Listens to those of the buttons that are visible now.
    void enableEvents() override;
    void disableEvents() override;

    void showSaveList() { showList(ListKind::SAVE_LIST); }
    void showLoadList() { showList(ListKind::LOAD_LIST); }
    /// Waits for the lessons to be read, and shows them again once all of their drives are in.
    void showLessonsList();
    void hideList();
    bool isShowingSaveList() const { return currentList_ == ListKind::SAVE_LIST; }
    bool isShowingLoadList() const { return currentList_ == ListKind::LOAD_LIST; }
    bool isShowingLessonList() const { return currentList_ == ListKind::LESSONS_LIST; }
    /// Null once the lessons file has failed.
    const LessonMetadataLoader* lessonsReader() const { return lessonsReader_.get(); }
    /// Whether a name prompt or the delete question waits for its answer.
    bool isShowingAlert() const { return alertOpen_; }

private:
    enum class ListKind { SAVE_LIST, LOAD_LIST, LESSONS_LIST };

    void onDispose() override;

    void onPressSave() { showSaveList(); }
    void onPressLoad();
    void onPressLessons();
    void updateToggles();

    void showList(ListKind kind);
    void showList(ListKind kind, std::vector<SaveData> rows);
    void buildList();
    void placeList(ListKind kind);
    void onListClosed();
    void onLessonsFailed();
    void onLessonsReady();

    void onConfirmSelection();
    void onPressEdit(const SaveLoadEvent& event);
    void onPressDelete(const SaveLoadEvent& event);
    void onPressInfo(const SaveLoadEvent& event);
    void onPressExport(const SaveLoadEvent& event);
    void onPressImport(const SaveLoadEvent& event);
    void onFileBrowserClosed();
    void onImported(const SaveLoadEvent& event);

    void confirmSave(const SaveData& slot);
    void askForDriveName(int slotIndex, const std::string& name);
    void saveDrive(int slotIndex, const std::string& name);
    void confirmLoad(const SaveData& row);
    void rename(const SaveData& row, ListKind shownList);
    void deleteSlot(int slotIndex);
    void showUnableToSave();

    /// Opens the name prompt, with the controllers off (and so the truck stopped) until it closes.
    void openPrompt(const std::string& name, scene::Action ok);
    /// Remembers the dialog that is open over the list, which stays open when the dialog is answered.
    void track(const std::shared_ptr<toolkit::Alert>& dialog);
    void setControllersEnabled(bool enabled);
    void setListAnswersTouches(bool answers);

    ParkingSession& session_;
    const VehicleControllers& controllers_;
    toolkit::Button& btnSave_;
    toolkit::ToggleButton& btnLoad_;
    toolkit::ToggleButton& btnLessons_;
    std::shared_ptr<ParkingSaveLoadList> list_;
    std::optional<ListKind> currentList_;
    scene::Owned<LessonMetadataLoader> lessonsReader_;
    scene::Owned<ReplayFileTransfer> fileTransfer_;
    /// The question, prompt or error that is open. Each carries the row that it is about, since keys may still move
    /// the selection of the list beneath it.
    scene::WeakRef<toolkit::Alert> dialog_;
    scene::WeakRef<TextInputAlert> prompt_;
    bool alertOpen_ = false;
};

} // namespace haulcraft::parking
