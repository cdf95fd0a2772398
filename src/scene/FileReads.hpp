#pragma once

#include "platform/Files.hpp"
#include "scene/Engine.hpp"

namespace scene {

/// Reads a file of the application directory. The handler gets `const std::optional<platform::Bytes>&`, empty when the
/// file cannot be read, at the start of the next step: never inside this call, and not once its receiver is disposed.
template <class T, class Handler>
void readApplicationFile(std::filesystem::path relativePath, T* receiver, Handler handler) {
    const Callback<void(const std::optional<platform::Bytes>&)> onRead(receiver, std::move(handler));
    Engine::instance().post(
        {receiver, [onRead, path = std::move(relativePath)] { onRead(platform::readApplicationFile(path)); }});
}

} // namespace scene
