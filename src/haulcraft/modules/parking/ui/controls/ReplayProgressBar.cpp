/*
 * Shows replay progress by polling the session on every clock tick. The total is read once, in the
 * constructor, so a bar serves one replay length; being added to or removed from the stage starts
 * and stops the polling.
 */
#include "haulcraft/modules/parking/ui/controls/ReplayProgressBar.hpp"

#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::parking {

ReplayProgressBar::ReplayProgressBar(ParkingSession& session) : session_(session) {
    setRange(0, session_.replayFramesTotal());
    addEventListener(scene::Event::ADDED_TO_STAGE, this, [this] { scene::animationClock().add(*this); });
    addEventListener(scene::Event::REMOVED_FROM_STAGE, this, &ReplayProgressBar::onRemoved);
}

void ReplayProgressBar::advanceTime(double /*seconds*/) {
    // With 300 frames in all and 120 left, the bar stands at 180.
    setValue(maximum() - session_.replayFramesLeft());
}

void ReplayProgressBar::onRemoved() {
    scene::animationClock().remove(*this);
}

} // namespace haulcraft::parking
