/*
 * Draws rims around the slider's track and thumb, and lets a touch that begins on the track set
 * the value and go on dragging it.
 */
#include "haulcraft/modules/parking/ui/controls/CustomSlider.hpp"

#include "quillon/files/AssetLoader.hpp"

namespace haulcraft::parking {
namespace {

constexpr double TRACK_RIM = 2;
constexpr scene::Rect TRACK_RIM_GRID{4.5, 4.5, 7, 7};
/// In thumb widths.
constexpr double THUMB_RIM = 0.03;

void cover(scene::Image& image, const scene::Rect& box) {
    image.setPosition(box.topLeft());
    image.setSize(box.width, box.height);
}

} // namespace

CustomSlider::CustomSlider(toolkit::Direction direction)
    : Slider(direction),
      trackRim_(addNew<scene::Image>(quillon::AssetLoader::assets().getTexture("SliderTrackRim"))),
      thumbRim_(addNew<scene::Image>(quillon::AssetLoader::assets().getTexture("SliderNubRim"))) {
    trackRim_->setScale9Grid(TRACK_RIM_GRID);
    // The rims must not take touches meant for the track and thumb that they surround.
    trackRim_->setTouchable(false);
    thumbRim_->setTouchable(false);
}

void CustomSlider::layOut(const scene::Rect& inner) {
    Slider::layOut(inner);
    // The base class has placed the thumb and track by now, and both rims follow their bounds. A
    // thumb 40 wide gives a rim of 1.2.
    const double thumbRim = THUMB_RIM * thumbBounds().width;
    cover(*thumbRim_, thumbBounds().inflated(thumbRim, thumbRim));
    cover(*trackRim_, trackBounds().inflated(TRACK_RIM, TRACK_RIM));
    trackRim_->setVisible(tracksVisible());
}

void CustomSlider::onTrackTouch(const scene::TouchEvent& event) {
    using scene::TouchPhase;
    const scene::Touch& touch = event.touch;
    if (!isEnabled()) {
        trackTouchId_.reset();
    } else if (!trackTouchId_ && touch.phase == TouchPhase::Began) {
        // Holding the id ties the drag to one finger: other touches match no branch until it ends.
        // BEGIN_INTERACTION goes out before the value jumps, so listeners can still read the old
        // one.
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
