/*
 * Resolves GL functions through SDL and asks the driver whether the context was reset; a required
 * function that is missing ends in a `FatalError`.
 */
#include "platform/gl/Functions.hpp"

#include "platform/Errors.hpp"

#include <SDL.h>
#include <fmt/core.h>

namespace platform::gl {

Functions::Functions() {
    if (SDL_GL_ExtensionSupported("GL_KHR_robustness"))
        getResetStatus_ = Entry{"glGetGraphicsResetStatusKHR"};
    else if (SDL_GL_ExtensionSupported("GL_EXT_robustness"))
        getResetStatus_ = Entry{"glGetGraphicsResetStatusEXT"};
}

bool Functions::contextLost() const {
    // Without either extension only the error flag tells, and reading it clears it.
    return (getResetStatus_ && getResetStatus_() != GL_NO_ERROR) || getError() == GL_CONTEXT_LOST_KHR;
}

void* Functions::find(const char* name) {
    void* function = SDL_GL_GetProcAddress(name);
    if (!function)
        throw FatalError(fmt::format("The graphics driver lacks {}.", name));
    return function;
}

} // namespace platform::gl
