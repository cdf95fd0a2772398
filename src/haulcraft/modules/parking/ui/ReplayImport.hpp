#pragma once

#include "platform/Files.hpp"
#include "quillon/hostfilebrowser/FileSelectionEvent.hpp"
#include "scene/EventDispatcher.hpp"

namespace haulcraft::parking {

class FileBrowserScreen;

/// The bytes of the file that the user chose to import.
struct ReplayFileEvent : scene::Event {
    static constexpr scene::EventType<ReplayFileEvent> READ{"readReplayFile"};

    platform::Bytes contents;
};

/// The file browser over the stage, from which the user picks a replay file to import. It sends "readReplayFile" with
/// the file's bytes, or "close" when the user cancels or the file cannot be read; the latter is shown as the import
/// error.
class ReplayImport final : public scene::EventDispatcher {
public:
    static constexpr const char* ERROR_TITLE = "Import error";
    static constexpr const char* ERROR_MESSAGE = "Unable to import selected recording file. The file may be corrupted.";

    /// Puts the browser on top of the stage.
    ReplayImport();

    static void showImportError();

private:
    void onSelectedFile(const quillon::FileSelectionEvent& event);
    void onCancel();
    void onDispose() override;

    std::shared_ptr<FileBrowserScreen> screen_;
};

} // namespace haulcraft::parking
