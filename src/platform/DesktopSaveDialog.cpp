#include "platform/DesktopSaveDialog.hpp"

#include <fmt/core.h>

namespace platform {
namespace {

using Outcome = SaveResult::Outcome;

constexpr int EXIT_CHOSEN = 0;
constexpr int EXIT_CANCELLED = 1;

} // namespace

DesktopSaveDialog::DesktopSaveDialog(const std::filesystem::path& suggestedPath, Bytes contents)
    : contents_(std::move(contents)) {
    try {
        zenity_.emplace(std::vector<std::string>{"zenity", "--file-selection", "--save", "--confirm-overwrite",
                                                 "--filename=" + suggestedPath.string()});
    } catch (const std::system_error&) {
        result_ = {Outcome::Unavailable, "No save dialog is available. Install zenity to save files."};
    }
}

std::optional<SaveResult> DesktopSaveDialog::poll() {
    if (!result_) {
        if (const std::optional<int> exitStatus = zenity_->poll())
            result_ = finish(*exitStatus);
    }
    return result_;
}

SaveResult DesktopSaveDialog::finish(int exitStatus) const {
    if (exitStatus == EXIT_CANCELLED)
        return {Outcome::Cancelled};
    std::string path = zenity_->output();
    if (path.ends_with('\n'))
        path.pop_back();
    if (exitStatus != EXIT_CHOSEN || path.empty())
        return {Outcome::Failed, "The save dialog closed unexpectedly."};
    if (const std::error_code error = writeFile(path, contents_))
        return {Outcome::Failed, fmt::format("Unable to write {}: {}", path, error.message())};
    return {Outcome::Saved};
}

} // namespace platform
