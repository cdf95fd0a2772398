/*
 * Opens a file browser on the main stage and turns the file picked there into one event carrying
 * its bytes, or into a close event if the user cancels or nothing can be read.
 */
#include "haulcraft/modules/parking/ui/ReplayImport.hpp"

#include "haulcraft/modules/parking/ui/screens/FileBrowserScreen.hpp"
#include "haulcraft/shared/controls/BackButtonAlert.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::parking {

ReplayImport::ReplayImport() : screen_(scene::mainStage().addNew<FileBrowserScreen>()) {
    screen_->addEventListener(quillon::FileSelectionEvent::SELECTED_FILE, this, &ReplayImport::onSelectedFile);
    screen_->addEventListener(scene::Event::CLOSE, this, &ReplayImport::onCancel);
    screen_->show();
}

void ReplayImport::showImportError() {
    BackButtonAlert::show({.message = ERROR_MESSAGE, .title = ERROR_TITLE, .buttons = {{"Ok"}}});
}

void ReplayImport::onSelectedFile(const quillon::FileSelectionEvent& event) {
    // The listeners go first, so that a close event sent while the screen is being destroyed
    // cannot reach onCancel() as well.
    screen_->removeEventListeners(this);
    screen_->destroy();
    std::optional<platform::Bytes> contents = platform::readFile(event.file.path);
    // An empty file is treated like an unreadable one: the error is shown and CLOSE follows,
    // without READ.
    if (!contents || contents->empty()) {
        showImportError();
        dispatchEvent(scene::Event::CLOSE);
        return;
    }
    ReplayFileEvent read;
    read.contents = std::move(*contents);
    dispatchEvent(ReplayFileEvent::READ, read);
}

void ReplayImport::onCancel() {
    dispatchEvent(scene::Event::CLOSE);
}

void ReplayImport::onDispose() {
    if (screen_)
        screen_->destroy();
    screen_.reset();
    EventDispatcher::onDispose();
}

} // namespace haulcraft::parking
