#pragma once

#include "haulcraft/modules/parking/recording/SaveData.hpp"
#include "haulcraft/modules/parking/ui/ReplayExport.hpp"
#include "haulcraft/modules/parking/ui/ReplayImport.hpp"

namespace haulcraft::parking {

/// Moves replays across the edge of the parking store, one at a time: out to a file through the desktop's save dialog,
/// and in from a file chosen in the file browser. The browser's closing, on a choice or not, is announced by "close",
/// and an import that was stored then by "imported" with its row.
/// Each way is there only in a build that switches it on.
class ReplayFileTransfer final : public scene::EventDispatcher {
public:
    /// While an export or import is under way, another does nothing.
    bool isBusy() const { return export_ || import_; }

    /// Offers the row's replay under its name, or a time stamp when it has none.
    void exportReplay(const SaveData& row);
    /// Lets the user choose a file whose replay then replaces whatever the slot held.
    void importInto(int slot);

private:
    void onImportRead(const ReplayFileEvent& event);
    void endImport();
    void endExport();

    scene::Owned<ReplayExport> export_;
    scene::Owned<ReplayImport> import_;
    int importSlot_ = 0;
};

} // namespace haulcraft::parking
