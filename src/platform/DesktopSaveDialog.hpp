#pragma once

#include "platform/ChildProcess.hpp"
#include "platform/Files.hpp"
#include "platform/SaveDialog.hpp"

namespace platform {

/// The desktop's save dialog, shown by zenity.
class DesktopSaveDialog final : public SaveDialog {
public:
    DesktopSaveDialog(const std::filesystem::path& suggestedPath, Bytes contents);

    std::optional<SaveResult> poll() override;

private:
    SaveResult finish(int exitStatus) const;

    Bytes contents_;
    std::optional<ChildProcess> zenity_;
    std::optional<SaveResult> result_;
};

} // namespace platform
