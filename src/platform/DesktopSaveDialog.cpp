/*
 * Runs a save dialog without blocking and writes the contents to the chosen path. The constructor
 * opens the portal's chooser; if the portal turns out to be missing, zenity takes over. The owner
 * keeps calling poll until a result appears, and that result then stays the same.
 */
#include "platform/DesktopSaveDialog.hpp"

#include <fmt/core.h>

namespace platform {
namespace {

using Outcome = SaveResult::Outcome;
using Answer = FileChooserPortal::Answer;

constexpr const char* TITLE = "Save";

constexpr int EXIT_CHOSEN = 0;
constexpr int EXIT_CANCELLED = 1;

constexpr const char* UNEXPECTED_CLOSE = "The save dialog closed unexpectedly.";

} // namespace

DesktopSaveDialog::DesktopSaveDialog(const std::filesystem::path& suggestedPath, Bytes contents)
    : suggestedPath_(suggestedPath), contents_(std::move(contents)) {
    portal_.emplace(TITLE, suggestedPath_);
}

std::optional<SaveResult> DesktopSaveDialog::poll() {
    if (!result_ && portal_)
        pollPortal();
    // Checked after the portal, so a zenity started just above is polled in the same call.
    if (!result_ && zenity_)
        pollZenity();
    return result_;
}

void DesktopSaveDialog::pollPortal() {
    const std::optional<Answer> answer = portal_->poll();
    if (!answer)
        return;
    switch (answer->kind) {
    case Answer::Kind::Chosen:
        result_ = write(answer->path);
        break;
    case Answer::Kind::Cancelled:
        result_ = {Outcome::Cancelled};
        break;
    case Answer::Kind::Failed:
        result_ = {Outcome::Failed, answer->message};
        break;
    case Answer::Kind::Missing:
        startZenity();
        break;
    }
    // Any answer finishes the portal, so it is dropped and not polled again. The result or the
    // running zenity carries on from here.
    portal_.reset();
}

void DesktopSaveDialog::startZenity() {
    try {
        // The path is part of a single argument and no shell is involved, so spaces in it need no
        // quoting.
        zenity_.emplace(std::vector<std::string>{"zenity", "--file-selection", "--save", "--confirm-overwrite",
                                                 "--filename=" + suggestedPath_.string()});
    } catch (const std::system_error&) {
        // Failing to start is a final result, so polling still comes to an end.
        result_ = {Outcome::Unavailable, "No save dialog is available. Install zenity to save files."};
    }
}

void DesktopSaveDialog::pollZenity() {
    if (const std::optional<int> exitStatus = zenity_->poll())
        result_ = finishZenity(*exitStatus);
}

SaveResult DesktopSaveDialog::finishZenity(int exitStatus) const {
    if (exitStatus == EXIT_CANCELLED)
        return {Outcome::Cancelled};
    std::string path = zenity_->output();
    // zenity ends the path with a newline. Only that one is removed, so "/tmp/a.txt\n" becomes
    // "/tmp/a.txt".
    if (path.ends_with('\n'))
        path.pop_back();
    // Any other exit status fails, including the negative one for a killed program, and so does an
    // empty path.
    if (exitStatus != EXIT_CHOSEN || path.empty())
        return {Outcome::Failed, UNEXPECTED_CLOSE};
    return write(path);
}

SaveResult DesktopSaveDialog::write(const std::filesystem::path& path) const {
    if (const std::error_code error = writeFile(path, contents_)) {
        // Lack of permission is reported apart from other write errors, so the caller can tell the
        // two apart.
        const bool refused = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
        return {refused ? Outcome::Refused : Outcome::Failed,
                fmt::format("Unable to write {}: {}", path.string(), error.message())};
    }
    return {Outcome::Saved};
}

} // namespace platform
