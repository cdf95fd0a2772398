#include "haulcraft/modules/scaling/components/TrailerWheelComponent.hpp"

namespace haulcraft::scaling {

void TrailerWheelComponent::alignParts() {
    const TrailerProperties& trailer = truck_.trailerProperties();
    updateSpacing(trailer.unitScale, DRAG_SCALE);
    alignPictures();

    const scene::Image& tandem = truck_.trailerWheels();
    const double rearmostAxleX = std::trunc(truck_.trailer().x() + trailer.noseToKingpin() + trailer.kcraMax());
    placeHandle({rearmostAxleX - ScalingConstants::TRAILER_WHEEL_GRAPHIC_AXLE_POSITION * tandem.width(), tandem.y()});
}

// The picture goes by feet and not by the handle's whole pixels, because the KCRA is read back from it.
void TrailerWheelComponent::alignPictures() {
    truck_.setKcra(truck_.trailerProperties().feet.kcraMax - (lastIndex() - index()) * notchSpacingInFeet());
}

} // namespace haulcraft::scaling
