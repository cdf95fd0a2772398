/*
 * Tracks the latest key that went down to tell repeats from fresh presses, then offers each key
 * that passes to the native stage before the other one.
 */
#include "scene/KeyRouter.hpp"

#include "scene/KeyboardEvent.hpp"
#include "scene/Stage.hpp"

namespace scene {

void KeyRouter::handle(const platform::KeyInput& key) {
    // Releasing the held key resets it to `None`, so pressing the same key again counts as fresh
    // and lifts the drop.
    if (key.down && key.key != heldKey_) {
        heldKey_ = key.key;
        repeatsDropped_ = false;
    } else if (!key.down && key.key == heldKey_) {
        heldKey_ = Key::None;
    }
    if (!key.down || !repeatsDropped_)
        send(key);
}

void KeyRouter::send(const platform::KeyInput& key) {
    const auto type = key.down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP;
    KeyboardEvent event{.keyCode = key.key,
                        .charCode = key.character,
                        .shiftKey = key.shift,
                        .ctrlKey = key.control,
                        .altKey = key.alt};
    // A copy, so that stopping or preventing the native event leaves no mark on the stage's own. A
    // prevented native event still reaches the stage but suppresses the default action.
    KeyboardEvent nativeEvent = event;
    nativeStage_.dispatchEvent(type, nativeEvent);
    if (nativeEvent.isStopped())
        return;
    stage_.dispatchEvent(type, event);
    if (key.down && !event.defaultPrevented && !nativeEvent.defaultPrevented)
        stage_.dispatchEvent(KeyboardEvent::DEFAULT_ACTION, event);
}

} // namespace scene
