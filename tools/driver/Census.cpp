/*
 * Takes three totals from the keyboard controller, the animation clock and the GPU, then walks the
 * live receivers once, counting each under its class name and adding the listeners of those that
 * are dispatchers to one sum.
 */
#include "driver/Census.hpp"

#include "driver/Sight.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "scene/Engine.hpp"

namespace driver {

Census takeCensus() {
    Census census{{KEY_HANDLERS, haulcraft::SharedKeyboardController::instance().listenerCount()},
                  {CLOCK_ENTRIES, scene::animationClock().size()},
                  {TEXTURES, scene::Engine::instance().gpu().lock()->textureCount()}};
    for (const scene::Receiver* receiver : scene::Receiver::all()) {
        ++census[classNameOf(*receiver)];
        if (const auto* dispatcher = dynamic_cast<const scene::EventDispatcher*>(receiver))
            census[LISTENERS] += dispatcher->listenerCount();
    }
    return census;
}

} // namespace driver
