#pragma once

#include "platform/Input.hpp"

#include <SDL_events.h>

#include <map>
#include <utility>
#include <vector>

namespace platform::sdl {

/// Turns SDL's events into input, and sees to it that every press is followed by exactly one release.
class InputTranslator {
public:
    /// SDL gives the mouse in window points, of which a dense display has fewer than pixels.
    void setWindowSize(int widthPixels, int heightPixels, double pixelsPerPoint);

    void translate(const SDL_Event& event);
    void add(Input input) { input_.push_back(std::move(input)); }
    bool empty() const { return input_.empty(); }
    std::vector<Input> take() { return std::exchange(input_, {}); }

private:
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;

    void onKey(const SDL_Keysym& symbol, bool down);
    void onMouseMotion(const SDL_MouseMotionEvent& event);
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onWheel(const SDL_MouseWheelEvent& event);
    void onFinger(const SDL_TouchFingerEvent& event, PointerAction action);
    void onWindow(const SDL_WindowEvent& event);
    void moveMouse(int x, int y);
    void addPointer(PointerInput pointer, PointerAction action);
    void releaseEverything();

    std::vector<Input> input_;
    std::map<SDL_Scancode, Key> heldKeys_;
    std::map<FingerKey, PointerInput> fingers_;
    int lastFingerId_ = PointerInput::MOUSE;
    PointerInput mouse_;
    bool mouseHeld_ = false;
    double widthPixels_ = 0;
    double heightPixels_ = 0;
    double pixelsPerPoint_ = 1;
};

} // namespace platform::sdl
