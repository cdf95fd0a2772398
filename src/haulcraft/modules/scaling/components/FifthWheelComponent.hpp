#pragma once

#include "haulcraft/modules/scaling/components/DraggableComponentBase.hpp"
#include "haulcraft/modules/scaling/vehicle/TruckGraphic.hpp"

namespace haulcraft::scaling {

/// The sliding fifth wheel, which carries the trailer along. Its handle is hidden, so it cannot be dragged.
class FifthWheelComponent final : public DraggableComponentBase {
public:
    static constexpr int DRAG_SCALE = 16;

    FifthWheelComponent(TruckGraphic& truck, quillon::DraggableSprite& handle, const Notches& notches,
                        NotchGuide& guide);

    void alignParts() override;

private:
    void alignPictures() override;

    TruckGraphic& truck_;
};

} // namespace haulcraft::scaling
