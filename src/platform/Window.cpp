/*
 * Joins an SDL window and its OpenGL context, and turns SDL events into the application's input.
 * State handles closing, display changes and context loss itself and leaves other events to the
 * translator. Translated input and the notices added here share the translator's queue, which
 * takeInput() empties. The cached size is in pixels and has to be measured again after every
 * change.
 */
#include "platform/Window.hpp"

#include "platform/Numbers.hpp"
#include "platform/sdl/InputTranslator.hpp"
#include "platform/sdl/Video.hpp"

namespace platform {

struct Window::State {
    sdl::WindowHandle window;
    Screen screen;
    bool offscreen = false;
    // Members are initialized in the order of their declaration, so the window has to stand above
    // the context made from it. The Gpu stands below, so that it is built after the context and
    // destroyed before it.
    sdl::ContextHandle context = sdl::createContext(*window);
    Gpu gpu;
    sdl::InputTranslator input;
    sdl::CursorHandle handCursor;
    int width = 0;
    int height = 0;
    bool handShown = false;
    bool closeRequested = false;

    void measure() {
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        input.setWindowSize(width, height, sdl::pixelsPerPoint(*window));
    }

    void followDisplay() {
        // An offscreen window keeps the screen that it was constructed with.
        if (offscreen)
            return;
        const Screen current = sdl::screenOf(*window);
        // Stores the new screen and compares the old one, so events that change nothing add no
        // notice.
        if (std::exchange(screen, current) != current)
            input.add(Notice::ScreenChanged);
    }

    void replaceContext() {
        context.reset();
        context = sdl::createContext(*window);
        // Needs the new context in place. The redraw is requested last, as the client has to draw
        // its picture again.
        gpu.restore();
        input.add(Notice::Redraw);
    }

    /// An offscreen surface cannot change its size.
    void replaceOffscreenWindow(int newWidth, int newHeight) {
        sdl::WindowHandle replacement = sdl::openOffscreenWindow(newWidth, newHeight);
        // The context moves to the replacement before the old window is destroyed, so it survives
        // the change of size.
        sdl::makeCurrent(*replacement, context);
        window = std::move(replacement);
    }

    void requestClose() {
        // However often closing is requested, this adds a single notice.
        if (!std::exchange(closeRequested, true))
            input.add(Notice::Exiting);
    }

    void onWindowEvent(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            measure();
            followDisplay();
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return requestClose();
        case SDL_RENDER_DEVICE_RESET:
            return replaceContext();
        case SDL_DISPLAYEVENT:
            return followDisplay();
        case SDL_WINDOWEVENT:
            onWindowEvent(event.window);
            // The translator gets window events too, after measure() has told it the new size.
            [[fallthrough]];
        default:
            return input.translate(event);
        }
    }
};

Window::Window(const std::string& title) : state_(new State{.window = sdl::openDisplayWindow(title)}) {
    // Assigned directly, because followDisplay() would report a change from the empty default
    // screen.
    state_->screen = sdl::screenOf(*state_->window);
    state_->measure();
    // An input method would swallow the letter keys that are commands.
    setTextEntryActive(false);
}

Window::Window(const Screen& screen)
    : state_(new State{
          .window = sdl::openOffscreenWindow(screen.width, screen.height), .screen = screen, .offscreen = true}) {
    state_->measure();
    // Discards what SDL has queued so far, so that input starts empty.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

Window::~Window() = default;

Screen Window::displayScreen() {
    return sdl::firstDisplayScreen();
}

void Window::loadGraphicsDriver(bool offscreen) {
    sdl::loadGraphicsDriver(offscreen);
}

const Screen& Window::screen() const {
    return state_->screen;
}

int Window::width() const {
    return state_->width;
}

int Window::height() const {
    return state_->height;
}

void Window::resize(int width, int height) {
    if (state_->offscreen) {
        state_->replaceOffscreenWindow(width, height);
    } else {
        // SDL takes window sizes in points: at two pixels per point, a width of 1600 becomes 800.
        const double density = sdl::pixelsPerPoint(*state_->window);
        SDL_RestoreWindow(state_->window.get());
        SDL_SetWindowSize(state_->window.get(), roundToInt(width / density), roundToInt(height / density));
    }
    state_->measure();
    state_->input.add(Notice::Redraw);
}

Gpu& Window::gpu() {
    return state_->gpu;
}

void Window::present() {
    SDL_GL_SwapWindow(state_->window.get());
}

void Window::loseContext() {
    // Takes the same path as a real loss, so recovery from one can be exercised at will.
    state_->replaceContext();
}

std::vector<Input> Window::takeInput(double timeoutSeconds) {
    // Done first, so that the redraw notice is part of this batch and the wait below is skipped.
    if (state_->gpu.contextLost())
        state_->replaceContext();
    // Without an event to fill in, the wait leaves what arrives in the queue for the loop below.
    // Rounding up keeps a timeout under a millisecond from becoming no wait at all.
    if (timeoutSeconds > 0 && state_->input.empty())
        SDL_WaitEventTimeout(nullptr, toInt(std::ceil(timeoutSeconds * 1000)));
    for (SDL_Event event; SDL_PollEvent(&event);)
        state_->handle(event);
    return state_->input.take();
}

bool Window::closeRequested() const {
    return state_->closeRequested;
}

void Window::requestClose() {
    state_->requestClose();
}

void Window::setTextEntryActive(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Window::setHandCursor(bool hand) {
    // Remembers the last choice, so calling this repeatedly with the same value costs nothing.
    if (state_->offscreen || std::exchange(state_->handShown, hand) == hand)
        return;
    // Created at the first use and then kept for the life of the window.
    if (!state_->handCursor)
        state_->handCursor.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_SetCursor(hand ? state_->handCursor.get() : SDL_GetDefaultCursor());
}

} // namespace platform
