/*
 * Places the fifth wheel on the cab according to its notch, and sets the handle's bounds to match.
 * The picture has to move first, since the handle's place is read from the picture's new bounds.
 */
#include "haulcraft/modules/scaling/components/FifthWheelComponent.hpp"

namespace haulcraft::scaling {
namespace {

/// The middle notch, as a share of the cab's width.
constexpr double MIDDLE_NOTCH = 0.81;

} // namespace

FifthWheelComponent::FifthWheelComponent(TruckGraphic& truck, quillon::DraggableSprite& handle, const Notches& notches,
                                         NotchGuide& guide)
    : DraggableComponentBase(handle, notches, guide), truck_(truck) {
    handle.setVisible(false);
    handle.setTouchable(false);
}

void FifthWheelComponent::alignParts() {
    updateSpacing(truck_.trailerProperties().unitScale, DRAG_SCALE);
    alignPictures();
    // The handle's way to the last notch, at its own larger scale: from notch 3 of 0 to 9 at 32
    // pixels, 192. Then placeHandle() steps back as far, which puts the handle on the picture.
    const scene::Point toLastNotch{double((lastIndex() - index()) * notchSpacingInPixels()), 0};
    placeHandle(truck_.fifthWheel().bounds().topLeft() + toLastNotch);
}

void FifthWheelComponent::alignPictures() {
    // Multiplying before the whole-number division loses less: 3 notches of 40 pixels give 120 /
    // 16 = 7, where 3 * (40 / 16) would give 6.
    const int shift = (index() - startingIndex()) * notchSpacingInPixels() / DRAG_SCALE;
    truck_.placeFifthWheel(truck_.cab().x() + MIDDLE_NOTCH * truck_.cab().width() + shift);
}

} // namespace haulcraft::scaling
