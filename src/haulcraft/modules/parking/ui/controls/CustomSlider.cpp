#include "haulcraft/modules/parking/ui/controls/CustomSlider.hpp"

namespace haulcraft::parking {

void CustomSlider::onTrackTouch(const scene::TouchEvent& event) {
    using scene::TouchPhase;
    const scene::Touch& touch = event.touch;
    if (!isEnabled()) {
        trackTouchId_.reset();
    } else if (!trackTouchId_ && touch.phase == TouchPhase::Began) {
        trackTouchId_ = touch.id;
        dispatchEvent(BEGIN_INTERACTION);
        setValue(valueUnder(touch));
    } else if (trackTouchId_ == touch.id && touch.phase == TouchPhase::Moved) {
        setValue(valueUnder(touch));
    } else if (trackTouchId_ == touch.id && touch.phase == TouchPhase::Ended) {
        trackTouchId_.reset();
        dispatchEvent(END_INTERACTION);
    }
}

} // namespace haulcraft::parking
