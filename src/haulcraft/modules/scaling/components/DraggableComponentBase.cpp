/*
 * Keeps a part's notch in index_ and brings handle, pictures and guide into line with it. A call
 * to setIndex() moves everything to the notch, while a drag reads the notch from the handle. Both
 * end in report(), which updates the guide and then tells the listeners. The spacing is 0 until
 * alignParts() has run, and a drag divides by it, so alignment has to come first.
 */
#include "haulcraft/modules/scaling/components/DraggableComponentBase.hpp"

#include "haulcraft/modules/scaling/events/PositionChangedEvent.hpp"
#include "platform/Errors.hpp"
#include "platform/Numbers.hpp"

namespace haulcraft::scaling {

DraggableComponentBase::DraggableComponentBase(quillon::DraggableSprite& handle, const Notches& notches,
                                               NotchGuide& guide)
    : handle_(handle), guide_(guide), notches_(notches), index_(notches.startingIndex) {
    handle_.onMoveCallback = {this, &DraggableComponentBase::onDrag};
    guide_.setStartingIndex(index_);
    guide_.setNotchIndex(index_);
}

void DraggableComponentBase::setIndex(int index) {
    if (!hasNotch(index))
        throw platform::RangeError("Invalid notch index " + std::to_string(index));
    index_ = index;
    // Comes before the report, so that listeners find the part already in place.
    alignParts();
    report();
}

void DraggableComponentBase::updateSpacing(double pixelsPerFoot, int dragScale) {
    notchSpacingInPixels_ = platform::toInt(notchSpacingInFeet() * pixelsPerFoot * dragScale);
}

void DraggableComponentBase::placeHandle(scene::Point atLastNotch) {
    handle_.maxX = platform::toInt(atLastNotch.x);
    // With 10 notches 20 pixels apart and the last at 400, the first is at 220 and notch 4 at 300.
    handle_.minX = handle_.maxX - lastIndex() * notchSpacingInPixels_;
    handle_.setPosition(handle_.minX + index_ * notchSpacingInPixels_, atLastNotch.y);
}

void DraggableComponentBase::shiftBy(int notches) {
    // A shift past either end is ignored, where setIndex() would throw.
    if (hasNotch(index_ + notches))
        setIndex(index_ + notches);
}

void DraggableComponentBase::onDrag() {
    // Rounds to the nearest notch: 51 pixels from minX at a spacing of 20 is 2.55, so notch 3. The
    // handle itself is left where the drag has put it.
    index_ = platform::roundToInt((handle_.x() - handle_.minX) / notchSpacingInPixels_);
    alignPictures();
    report();
}

void DraggableComponentBase::report() {
    guide_.setNotchIndex(index_);
    dispatchEvent(PositionChangedEvent::POSITION_CHANGED, PositionChangedEvent(index_, notches_.count));
}

} // namespace haulcraft::scaling
