#pragma once

#include "haulcraft/modules/hos/HOSSaveData.hpp"
#include "quillon/interfaces/IEventToggle.hpp"
#include "scene/EventDispatcher.hpp"

namespace toolkit {
class Alert;
class ToggleButton;
} // namespace toolkit

namespace haulcraft {
class SaveLoadList;
class TextInputAlert;
struct SaveLoadEvent;
} // namespace haulcraft

namespace haulcraft::hos {

class HOSSession;

/// Runs the lists that drop down from Save and Load, with their questions and prompts, and writes the auto-save.
class HOSSaveLoadManager final : public scene::EventDispatcher, public quillon::IEventToggle {
public:
    HOSSaveLoadManager(HOSSession& session, toolkit::ToggleButton& btnSave, toolkit::ToggleButton& btnLoad);

    void enableEvents() override { listen(true); }
    void disableEvents() override { listen(false); }

    /// Each replaces the other list. Neither opens while a dialog waits for its answer.
    void showSaveList() { request(ListKind::SAVE_LIST); }
    void showLoadList() { request(ListKind::LOAD_LIST); }
    void hideList();
    bool isShowingSaveList() const { return currentList_ == ListKind::SAVE_LIST; }
    bool isShowingLoadList() const { return currentList_ == ListKind::LOAD_LIST; }

    /// Tells whether the session's log was written.
    [[nodiscard]] bool autoSave();

private:
    enum class ListKind { SAVE_LIST, LOAD_LIST };

    void onDispose() override;

    void listen(bool on);
    void updateLoadButton();
    void updateToggles();

    void request(ListKind kind);
    void showList(ListKind kind);
    void buildList();
    void onListClosed();

    void onConfirmSelection();
    void onPressEdit(const SaveLoadEvent& event);
    void onPressDelete(const SaveLoadEvent& event);

    void confirmSave(const HOSSaveData& slot);
    void askForName(HOSSaveData record);
    void save(const HOSSaveData& record);
    void confirmLoad(const HOSSaveData& record);
    /// Opens a question over the list, which stays open when the question is answered.
    void askOverList(const std::shared_ptr<toolkit::Alert>& question);
    void load(const HOSSaveData& record);
    void deleteSlot(int index, ListKind shownList);

    HOSSession& session_;
    toolkit::ToggleButton& btnSave_;
    toolkit::ToggleButton& btnLoad_;
    std::shared_ptr<SaveLoadList> list_;
    std::optional<ListKind> currentList_;
    /// The question, prompt or error that is open. Each carries the record that it is about, since keys still move
    /// the selection of the list beneath it.
    scene::WeakRef<toolkit::Alert> dialog_;
    scene::WeakRef<TextInputAlert> prompt_;
};

} // namespace haulcraft::hos
