#pragma once

#include "haulcraft/modules/scaling/interfaces/ICanBeReset.hpp"
#include "haulcraft/modules/scaling/interfaces/IDraggableComponent.hpp"
#include "haulcraft/modules/scaling/interfaces/IFuelTank.hpp"
#include "quillon/interfaces/IEventToggle.hpp"
#include "scene/KeyboardEvent.hpp"
#include "scene/Receiver.hpp"

namespace haulcraft::scaling {

/// The arrows, F, E and Space. It hears them ahead of the shared dispatcher and consumes none, so they work behind an
/// alert too.
class KeyboardComponent final : public scene::Receiver, public quillon::IEventToggle {
public:
    KeyboardComponent(IDraggableComponent& fifthWheel, IDraggableComponent& trailerWheels, IFuelTank& fuelTank,
                      ICanBeReset& resettable)
        : fifthWheel_(fifthWheel), trailerWheels_(trailerWheels), fuelTank_(fuelTank), resettable_(resettable) {}

    void enableEvents() override;
    void disableEvents() override;

private:
    void onKeyDown(const scene::KeyboardEvent& event);

    IDraggableComponent& fifthWheel_;
    IDraggableComponent& trailerWheels_;
    IFuelTank& fuelTank_;
    ICanBeReset& resettable_;
};

} // namespace haulcraft::scaling
