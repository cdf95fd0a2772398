#pragma once

#include "haulcraft/modules/scaling/components/DraggableComponentBase.hpp"
#include "haulcraft/modules/scaling/vehicle/TruckGraphic.hpp"

namespace haulcraft::scaling {

/// The trailer's sliding tandem. It has to be aligned again whenever the trailer has moved.
class TrailerWheelComponent final : public DraggableComponentBase {
public:
    static constexpr int DRAG_SCALE = 2;

    TrailerWheelComponent(TruckGraphic& truck, quillon::DraggableSprite& handle, const Notches& notches,
                          NotchGuide& guide)
        : DraggableComponentBase(handle, notches, guide), truck_(truck) {}

    void alignParts() override;

private:
    void alignPictures() override;

    TruckGraphic& truck_;
};

} // namespace haulcraft::scaling
