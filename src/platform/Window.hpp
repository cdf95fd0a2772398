#pragma once

#include "platform/Gpu.hpp"
#include "platform/Input.hpp"
#include "platform/Screen.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The application's window with its graphics context. There is one at a time.
class Window {
public:
    /// Opens a resizable window that fills the display. Throws `FatalError` when there is no display.
    explicit Window(const std::string& title);
    /// An invisible window that fills a pretended screen; it needs no display.
    explicit Window(const Screen& screen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The screen on which a window of the display will open, known before the graphics driver loads, which is most
    /// of a window's start. Where the desktop counts points as pixels, as X11 does, it is the window's `screen()`;
    /// where it does not, that can be larger.
    static Screen displayScreen();
    /// Loads the graphics driver, most of opening the first window, ahead of it; for an invisible window if
    /// `offscreen`. The window loads it itself otherwise.
    static void loadGraphicsDriver(bool offscreen = false);

    const Screen& screen() const;
    /// The size of the drawing area in pixels.
    int width() const;
    int height() const;
    void resize(int width, int height);

    Gpu& gpu();
    /// Shows what was drawn.
    void present();
    /// Replaces the graphics context as if the driver had lost it, and queues a `Notice::Redraw`.
    void loseContext();

    /// The input since the last call, waiting up to `timeoutSeconds` while there is none.
    std::vector<Input> takeInput(double timeoutSeconds = 0);
    /// Whether the user closed the window or a signal asked the program to end.
    bool closeRequested() const;
    /// Asks the program to end, as closing the window does.
    void requestClose();

    /// Brings up the on-screen keyboard, where there is one, and the input method.
    void setTextEntryActive(bool active);
    void setHandCursor(bool hand);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
