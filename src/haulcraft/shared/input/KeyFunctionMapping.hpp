#pragma once

#include "platform/Key.hpp"
#include "scene/Callback.hpp"

namespace haulcraft {

/// A key that closes an alert, and what it does first, if anything.
struct KeyFunctionMapping {
    platform::Key key = platform::Key::None;
    scene::Action callback;
};

} // namespace haulcraft
