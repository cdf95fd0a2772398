/*
 * Turns key presses into calls on the fifth wheel, the trailer wheels, the fuel tank and the
 * resettable object. It listens on the native stage between enableEvents() and disableEvents(),
 * and keeps no state of its own about the rig.
 */
#include "haulcraft/modules/scaling/components/KeyboardComponent.hpp"

#include "haulcraft/modules/scaling/ScalingConstants.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::scaling {

using scene::Key;
using scene::KeyboardEvent;

void KeyboardComponent::enableEvents() {
    scene::nativeStage().addEventListener(KeyboardEvent::KEY_DOWN, this, &KeyboardComponent::onKeyDown);
}

void KeyboardComponent::disableEvents() {
    scene::nativeStage().removeEventListener(KeyboardEvent::KEY_DOWN, this, &KeyboardComponent::onKeyDown);
}

void KeyboardComponent::onKeyDown(const KeyboardEvent& event) {
    switch (event.keyCode) {
    case Key::Up:
        // Left is forward on the rig, so Up moves the fifth wheel towards the cab's front and Down
        // moves it back.
        return fifthWheel_.shiftLeft();
    case Key::Down:
        return fifthWheel_.shiftRight();
    case Key::Left:
        return trailerWheels_.shiftLeft();
    case Key::Right:
        return trailerWheels_.shiftRight();
    case Key::F:
        return fuelTank_.addFuel(ScalingConstants::GALLONS_PER_KEYPRESS);
    // A negative amount drains; keeping the level within the tank is left to addFuel().
    case Key::E:
        return fuelTank_.addFuel(-ScalingConstants::GALLONS_PER_KEYPRESS);
    case Key::Space:
        return resettable_.reset();
    default:
        return;
    }
}

} // namespace haulcraft::scaling
