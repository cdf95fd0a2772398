/*
 * Polls the save dialog on each tick of the animation clock until it yields a result, then reports
 * trouble and announces the end.
 */
#include "haulcraft/modules/parking/ui/ReplayExport.hpp"

#include "haulcraft/shared/controls/BackButtonAlert.hpp"
#include "platform/Host.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::parking {

using Outcome = platform::SaveResult::Outcome;

ReplayExport::ReplayExport(const std::string& suggestedName, platform::Bytes contents)
    : dialog_(platform::Host::instance().openSaveDialog(suggestedName, std::move(contents))) {}

void ReplayExport::onConstructed() {
    scene::animationClock().add(*this);
}

void ReplayExport::advanceTime(double /*seconds*/) {
    // A tick that arrives after the end finds no dialog and is ignored.
    if (!dialog_)
        return;
    if (const std::optional<platform::SaveResult> result = dialog_->poll())
        finish(*result);
}

void ReplayExport::finish(const platform::SaveResult& result) {
    // Cleared first, so that isFinished() already holds for whoever hears the complete event.
    dialog_.reset();
    scene::animationClock().remove(*this);
    // Any other outcome ends without an alert.
    if (result.outcome == Outcome::Failed || result.outcome == Outcome::Refused ||
        result.outcome == Outcome::Unavailable) {
        const char* title = result.outcome == Outcome::Refused ? REFUSED_TITLE : ERROR_TITLE;
        BackButtonAlert::show({.message = result.message, .title = title, .buttons = {{"Ok"}}});
    }
    // Has to stay last, since ReplayFileTransfer answers this event by releasing the export.
    dispatchEvent(scene::Event::COMPLETE);
}

} // namespace haulcraft::parking
