#pragma once

#include "platform/ChildProcess.hpp"
#include "platform/FileChooserPortal.hpp"
#include "platform/Files.hpp"
#include "platform/SaveDialog.hpp"

namespace platform {

/// The desktop's save dialog: its portal's file chooser, or where the session has none, zenity.
class DesktopSaveDialog final : public SaveDialog {
public:
    DesktopSaveDialog(const std::filesystem::path& suggestedPath, Bytes contents);

    std::optional<SaveResult> poll() override;

private:
    void pollPortal();
    void startZenity();
    void pollZenity();
    SaveResult finishZenity(int exitStatus) const;
    SaveResult write(const std::filesystem::path& path) const;

    std::filesystem::path suggestedPath_;
    Bytes contents_;
    std::optional<FileChooserPortal> portal_;
    std::optional<ChildProcess> zenity_;
    std::optional<SaveResult> result_;
};

} // namespace platform
