/*
 * Turns a stored recording into file contents for a ReplayExport, and the contents read by a
 * ReplayImport back into a stored row. The two owned objects double as the busy state: a transfer
 * exists while its pointer is set, and its end event clears it.
 */
#include "haulcraft/modules/parking/ui/ReplayFileTransfer.hpp"

#include "amf/Writer.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ReplaySwitches.hpp"
#include "haulcraft/modules/parking/recording/RecordingLoader.hpp"
#include "haulcraft/modules/parking/recording/ReplayFileName.hpp"
#include "haulcraft/shared/controls/ErrorAlert.hpp"
#include "haulcraft/shared/events/SaveLoadEvent.hpp"
#include "platform/Host.hpp"

namespace haulcraft::parking {

void ReplayFileTransfer::exportReplay(const SaveData& row) {
    if (!ParkingConstants::ALLOW_REPLAY_EXPORT || isBusy() || !row.recording())
        return;
    const std::string name = ReplayFileName::forExport(row.recording()->name, platform::Host::instance().now());
    export_ = scene::makeOwned<ReplayExport>(name, amf::encode(row.recording()->toStored()));
    export_->addEventListener(scene::Event::COMPLETE, this, &ReplayFileTransfer::endExport);
}

void ReplayFileTransfer::importInto(int slot) {
    if (!ParkingConstants::ALLOW_REPLAY_IMPORT || isBusy())
        return;
    // Kept until the file has been read, since the read event carries contents but no slot.
    importSlot_ = slot;
    import_ = scene::makeOwned<ReplayImport>();
    import_->addEventListener(ReplayFileEvent::READ, this, &ReplayFileTransfer::onImportRead);
    import_->addEventListener(scene::Event::CLOSE, this, &ReplayFileTransfer::endImport);
}

void ReplayFileTransfer::onImportRead(const ReplayFileEvent& event) {
    // Ends the import first, so listeners hear that the browser has closed before any error or
    // imported event.
    endImport();
    const std::optional<SaveData> row = RecordingLoader::parseRecording(event.contents, importSlot_);
    if (!row) {
        ReplayImport::showImportError();
        return;
    }
    // Stored before it is announced, so a failed write sends no imported event.
    if (!ParkingSave::saveRecording(*row)) {
        showUnableToSaveAlert();
        return;
    }
    dispatchEvent(SaveLoadEvent::IMPORTED, {.saveData = *row});
}

void ReplayFileTransfer::endImport() {
    import_.reset();
    dispatchEvent(scene::Event::CLOSE);
}

void ReplayFileTransfer::endExport() {
    export_.reset();
}

} // namespace haulcraft::parking
