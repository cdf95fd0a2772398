#include "platform/sdl/Video.hpp"

#include "platform/Errors.hpp"
#include "platform/Numbers.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace platform::sdl {
namespace {

enum class Output { Display, Offscreen };

constexpr int MIN_WINDOW_WIDTH = 320;
constexpr int MIN_WINDOW_HEIGHT = 180;
/// Projectors and virtual displays report sizes that give densities outside this range.
constexpr double MIN_PLAUSIBLE_DPI = 30;
constexpr double MAX_PLAUSIBLE_DPI = 900;

[[noreturn]] void fail(std::string_view what) {
    throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

void setHints(Output output) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (output == Output::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL turns SIGINT and SIGTERM into a request to close, which only a program with a main loop would heed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, output == Output::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// With no display SDL falls back to a driver that shows nothing. That is right only when the user asked for it.
bool fellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(requested && driver == requested);
}

void chooseContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    for (const SDL_GLattr unused : {SDL_GL_ALPHA_SIZE, SDL_GL_DEPTH_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(unused, 0);
}

/// The video system and the graphics driver stay loaded until the process ends. Loading them is most of a window's
/// start-up time, and unloading the driver orphans its global data, which a leak checker then reports.
std::optional<Output> runningVideo;
bool driverLoaded = false;

void startVideo(Output output) {
    if (runningVideo == output)
        return;
    runningVideo.reset();
    driverLoaded = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    setHints(output);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("No display was found");
    if (fellBackToInvisibleDriver())
        throw FatalError("No display was found. Start the program from a graphical desktop.");
    runningVideo = output;
}

/// Apart from starting the video system, so that the display can be asked about before the slow part.
void loadDriver() {
    if (driverLoaded)
        return;
    chooseContextAttributes();
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        fail("Unable to load the graphics driver");
    driverLoaded = true;
}

WindowHandle openWindow(const std::string& title, const SDL_Rect& area, Uint32 flags) {
    loadDriver();
    WindowHandle window(SDL_CreateWindow(title.c_str(), area.x, area.y, area.w, area.h, flags | SDL_WINDOW_OPENGL));
    if (!window)
        fail("Unable to open a window");
    return window;
}

SDL_GLContext tryContext(SDL_Window& window, SDL_GLContextResetNotification resetNotification) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, resetNotification);
    return SDL_GL_CreateContext(&window);
}

double dpiOf(int display) {
    float dpi = 0;
    const bool known = SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0;
    return known && dpi >= MIN_PLAUSIBLE_DPI && dpi <= MAX_PLAUSIBLE_DPI ? dpi : Screen{}.dpi;
}

} // namespace

Screen firstDisplayScreen() {
    startVideo(Output::Display);
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) != 0)
        fail("No display was found");
    return {bounds.w, bounds.h, dpiOf(0)};
}

void loadGraphicsDriver(bool offscreen) {
    startVideo(offscreen ? Output::Offscreen : Output::Display);
    loadDriver();
}

WindowHandle openDisplayWindow(const std::string& title) {
    startVideo(Output::Display);
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0)
        fail("No display was found");
    WindowHandle window =
        openWindow(title, area, SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    return window;
}

WindowHandle openOffscreenWindow(int width, int height) {
    startVideo(Output::Offscreen);
    return openWindow("", {0, 0, width, height}, SDL_WINDOW_HIDDEN);
}

ContextHandle createContext(SDL_Window& window) {
    ContextHandle context(tryContext(window, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT));
    if (!context)
        context.reset(tryContext(window, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION));
    if (!context)
        fail("Unable to start OpenGL ES 2");
    // The main loop paces itself where this is refused.
    SDL_GL_SetSwapInterval(1);
    return context;
}

void makeCurrent(SDL_Window& window, const ContextHandle& context) {
    if (SDL_GL_MakeCurrent(&window, context.get()) != 0)
        fail("Unable to draw in the window");
}

double pixelsPerPoint(SDL_Window& window) {
    int pixels = 0;
    int points = 0;
    SDL_GL_GetDrawableSize(&window, &pixels, nullptr);
    SDL_GetWindowSize(&window, &points, nullptr);
    return pixels > 0 && points > 0 ? static_cast<double>(pixels) / points : 1;
}

Screen screenOf(SDL_Window& window) {
    const int display = std::max(SDL_GetWindowDisplayIndex(&window), 0);
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) != 0)
        SDL_GetWindowSize(&window, &bounds.w, &bounds.h);
    const double density = pixelsPerPoint(window);
    return {roundToInt(bounds.w * density), roundToInt(bounds.h * density), dpiOf(display)};
}

} // namespace platform::sdl
