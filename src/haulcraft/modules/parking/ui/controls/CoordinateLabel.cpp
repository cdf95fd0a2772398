/*
 * Writes the world position of each stage touch into the label, and listens to the stage only
 * while the label is visible.
 */
#include "haulcraft/modules/parking/ui/controls/CoordinateLabel.hpp"

#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "platform/Numbers.hpp"
#include "scene/Engine.hpp"

#include <fmt/core.h>

namespace haulcraft::parking {

// The session is held by reference and has to outlive the label.
CoordinateLabel::CoordinateLabel(const ParkingSession& session) : session_(session) {
    setTouchable(false);
    // Calls the base version, as there is no stage listener to remove yet.
    Label::setVisible(false);
}

void CoordinateLabel::setVisible(bool visible) {
    Label::setVisible(visible);
    scene::mainStage().setEventListener(visible, scene::TouchEvent::TOUCH, this, &CoordinateLabel::onStageTouch);
}

void CoordinateLabel::onStageTouch(scene::TouchEvent& event) {
    const scene::Point feet = session_.getWorldPositionFromScreenPosition(event.touch.position);
    setText(fmt::format("(x={}, y={})", platform::numberText(feet.x), platform::numberText(feet.y)));
}

} // namespace haulcraft::parking
