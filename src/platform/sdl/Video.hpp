#pragma once

#include "platform/Screen.hpp"

#include <SDL.h>

#include <memory>
#include <string>

/// SDL's video system, and owning handles to its objects. Whatever fails here throws `FatalError`.
namespace platform::sdl {

struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

struct ContextDeleter {
    void operator()(SDL_GLContext context) const { SDL_GL_DeleteContext(context); }
};

using WindowHandle = std::unique_ptr<SDL_Window, Deleter>;
using CursorHandle = std::unique_ptr<SDL_Cursor, Deleter>;
using ContextHandle = std::unique_ptr<void, ContextDeleter>;

/// The screen of the display on which `openDisplayWindow` opens, counting a point as a pixel. Starts the video system
/// but does not load the graphics driver yet.
Screen firstDisplayScreen();
/// Starts the video system, for the display or else for invisible windows, and loads the graphics driver.
void loadGraphicsDriver(bool offscreen);
WindowHandle openDisplayWindow(const std::string& title);
WindowHandle openOffscreenWindow(int width, int height);

/// A GL ES 2 context, made current.
ContextHandle createContext(SDL_Window& window);
void makeCurrent(SDL_Window& window, const ContextHandle& context);

double pixelsPerPoint(SDL_Window& window);
/// The display that the window is on.
Screen screenOf(SDL_Window& window);

} // namespace platform::sdl
