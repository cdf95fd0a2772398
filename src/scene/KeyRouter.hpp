#pragma once

#include "platform/Input.hpp"

namespace scene {

class Stage;

/// Turns keys into keyboard events: for the native stage, for the stage, and last for their default action.
class KeyRouter {
public:
    KeyRouter(Stage& nativeStage, Stage& stage) : nativeStage_(nativeStage), stage_(stage) {}

    void handle(const platform::KeyInput& key);

    /// Drops the repeats of the key that is down now; its release still arrives. Whatever puts a new screen before the
    /// user calls this, so that a key held a little too long does not answer that screen as well.
    void stopRepeating() { repeatsDropped_ = true; }

private:
    void send(const platform::KeyInput& key);

    Stage& nativeStage_;
    Stage& stage_;
    /// Only the latest key repeats.
    platform::Key heldKey_ = platform::Key::None;
    bool repeatsDropped_ = false;
};

} // namespace scene
