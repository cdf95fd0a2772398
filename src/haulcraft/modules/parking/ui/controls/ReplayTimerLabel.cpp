/*
 * Turns the session's remaining replay frames into a clock text on every tick. The owner must call
 * `start` and `stop`, as the stage plays no part here, and the text stays empty until the first
 * tick after `start`.
 */
#include "haulcraft/modules/parking/ui/controls/ReplayTimerLabel.hpp"

#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/shared/AppConstants.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "quillon/util/TimeUtils.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::parking {

ReplayTimerLabel::ReplayTimerLabel(ParkingSession& session) : Label({}, StyleNames::RED_LABEL), session_(session) {}

void ReplayTimerLabel::start() {
    scene::animationClock().add(*this);
}

void ReplayTimerLabel::stop() {
    scene::animationClock().remove(*this);
}

void ReplayTimerLabel::advanceTime(double /*seconds*/) {
    setText(quillon::TimeUtils::getMMSSStringFromFrames(session_.replayFramesLeft(), AppConstants::FRAMERATE));
}

} // namespace haulcraft::parking
