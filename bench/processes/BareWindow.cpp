// The least that any program with a window does: a window the size of the display, an OpenGL ES 2 context, and one
// cleared frame. The application's start-up and memory are measured against it.
//
// Usage: haulcraft-bare-window [WIDTH HEIGHT]. With a size it opens a hidden window of that size, which is what the
// offscreen driver needs. Prints, once the frame is presented, the steady clock in nanoseconds and the peak memory in
// KiB.

#include "processes/Measures.hpp"

#include <SDL.h>
#include <SDL_opengles2.h>

#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "haulcraft-bare-window: %s: %s\n", what, SDL_GetError());
    std::exit(EXIT_FAILURE);
}

SDL_Window* openWindow(int argc, char** argv) {
    constexpr Uint32 FLAGS = SDL_WINDOW_OPENGL;
    if (argc == 3)
        return SDL_CreateWindow("", 0, 0, std::atoi(argv[1]), std::atoi(argv[2]), FLAGS | SDL_WINDOW_HIDDEN);
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0)
        fail("No display");
    return SDL_CreateWindow("", area.x, area.y, area.w, area.h,
                            FLAGS | SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

int main(int argc, char** argv) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("No video");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        fail("No OpenGL");
    SDL_Window* window = openWindow(argc, argv);
    if (!window)
        fail("No window");
    if (!SDL_GL_CreateContext(window))
        fail("No context");
    SDL_GL_SetSwapInterval(1);

    const auto clearColor = reinterpret_cast<PFNGLCLEARCOLORPROC>(SDL_GL_GetProcAddress("glClearColor"));
    const auto clear = reinterpret_cast<PFNGLCLEARPROC>(SDL_GL_GetProcAddress("glClear"));
    const auto finish = reinterpret_cast<PFNGLFINISHPROC>(SDL_GL_GetProcAddress("glFinish"));
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    clearColor(1, 1, 1, 1);
    clear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    finish();

    std::printf("%lld %ld\n", measures::steadyNanoseconds(), measures::peakKibibytes());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
