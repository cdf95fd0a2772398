/*
 * Turns SDL events into a queue of input that `take` empties. `translate` hands each event to a
 * handler by its type. Held keys, touching fingers and the left mouse button are remembered, so
 * that a release passes only when its press did, and `releaseEverything` ends what is still held
 * when the focus goes or the program enters the background. Pointer positions are in pixels, so
 * `setWindowSize` has to come before the events: until then every finger lands at 0, 0.
 */
#include "platform/sdl/InputTranslator.hpp"

#include "platform/sdl/KeyCodes.hpp"

namespace platform::sdl {
namespace {

// What the mouse's back button is reported as. The modifiers are left at zero.
constexpr SDL_Keysym BACK_KEY{.scancode = SDL_SCANCODE_AC_BACK, .sym = SDLK_AC_BACK};

/// A touch pad moves the mouse; its fingers are not on the screen.
bool isOnScreen(SDL_TouchID device) {
    // Asking for the type of a device that has gone would make SDL reset all the others.
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) == device && SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT)
            return false;
    }
    // A device that is no longer listed counts as a screen. Touches that SDL makes up from the
    // mouse do not, as the mouse is reported by itself.
    return device != SDL_MOUSE_TOUCHID;
}

} // namespace

void InputTranslator::setWindowSize(int widthPixels, int heightPixels, double pixelsPerPoint) {
    widthPixels_ = widthPixels;
    heightPixels_ = heightPixels;
    pixelsPerPoint_ = pixelsPerPoint;
}

void InputTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return onKey(event.key.keysym, event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
        return add(TextInput{event.text.text});
    case SDL_MOUSEMOTION:
        return onMouseMotion(event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return onMouseButton(event.button);
    case SDL_MOUSEWHEEL:
        return onWheel(event.wheel);
    case SDL_FINGERDOWN:
        return onFinger(event.tfinger, PointerAction::Press);
    case SDL_FINGERMOTION:
        return onFinger(event.tfinger, PointerAction::Move);
    case SDL_FINGERUP:
        return onFinger(event.tfinger, PointerAction::Release);
    case SDL_WINDOWEVENT:
        return onWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
        // The releases go ahead of the notice, so that whoever handles it has already seen them.
        releaseEverything();
        return add(Notice::Exiting);
    case SDL_APP_DIDENTERFOREGROUND:
        return add(Notice::Redraw);
    default:
        return;
    }
}

// Keys are remembered by position, so the left and right Shift are held separately although both
// are `Key::Shift`.
void InputTranslator::onKey(const SDL_Keysym& symbol, bool down) {
    const auto held = heldKeys_.find(symbol.scancode);
    const bool wasHeld = held != heldKeys_.end();
    // A held key keeps its code even if the layout or Num Lock changes under it.
    const Key key = wasHeld ? held->second : keyOf(symbol);
    // Drops keys without a code, and releases whose press is unknown or was already ended. A
    // repeated press of a held key passes again.
    if (key == Key::None || (!down && !wasHeld))
        return;
    if (down)
        heldKeys_[symbol.scancode] = key;
    else
        heldKeys_.erase(held);
    add(KeyInput{.key = key,
                 .down = down,
                 .character = characterOf(symbol),
                 .shift = (symbol.mod & KMOD_SHIFT) != 0,
                 .control = (symbol.mod & KMOD_CTRL) != 0,
                 .alt = (symbol.mod & KMOD_ALT) != 0});
}

void InputTranslator::onMouseMotion(const SDL_MouseMotionEvent& event) {
    // SDL also makes mouse events out of touches, which `onFinger` reports already.
    if (event.which == SDL_TOUCH_MOUSEID)
        return;
    moveMouse(event.x, event.y);
    addPointer(mouse_, PointerAction::Move);
}

void InputTranslator::onMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID)
        return;
    // The left button counts only when it changes `mouseHeld_`, so the real release after a cancel
    // is dropped.
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_X1) {
        onKey(BACK_KEY, down);
    } else if (event.button == SDL_BUTTON_LEFT && down != mouseHeld_) {
        mouseHeld_ = down;
        moveMouse(event.x, event.y);
        addPointer(mouse_, down ? PointerAction::Press : PointerAction::Release);
    }
}

void InputTranslator::onWheel(const SDL_MouseWheelEvent& event) {
    // Sideways scrolling alone adds nothing. The position is the last one that the mouse reported.
    if (event.preciseY != 0)
        add(WheelInput{event.preciseY, mouse_.x, mouse_.y});
}

void InputTranslator::onFinger(const SDL_TouchFingerEvent& event, PointerAction action) {
    const FingerKey key{event.touchId, event.fingerId};
    // Only a press creates an entry, so the later events of a refused finger find none and are
    // dropped. Identifiers count up from the mouse's and are not used again.
    if (action == PointerAction::Press && isOnScreen(event.touchId) && !fingers_.contains(key))
        fingers_[key].id = ++lastFingerId_;
    const auto found = fingers_.find(key);
    if (found == fingers_.end())
        return;
    PointerInput& finger = found->second;
    // SDL gives fingers as fractions of the window: 0.5 across 1080 pixels is 540.
    finger.x = event.x * widthPixels_;
    finger.y = event.y * heightPixels_;
    addPointer(finger, action);
    // Comes last, because `finger` refers to the entry.
    if (action == PointerAction::Release)
        fingers_.erase(found);
}

void InputTranslator::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return add(Notice::Redraw);
    case SDL_WINDOWEVENT_MINIMIZED:
        return add(Notice::Exiting);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return releaseEverything();
    case SDL_WINDOWEVENT_LEAVE:
        // A drag may go on beyond the window's edge, so the pointer does not leave while the
        // button is held.
        if (!mouseHeld_)
            addPointer(mouse_, PointerAction::Leave);
        return;
    default:
        return;
    }
}

void InputTranslator::moveMouse(int x, int y) {
    // At 2 pixels per point, 100 becomes 200.
    mouse_.x = x * pixelsPerPoint_;
    mouse_.y = y * pixelsPerPoint_;
}

// Works on a copy, so the remembered pointer keeps its own action.
void InputTranslator::addPointer(PointerInput pointer, PointerAction action) {
    pointer.action = action;
    add(pointer);
}

// Each record is emptied as it is reported, so a second call adds nothing, and real releases that
// still arrive are ignored.
void InputTranslator::releaseEverything() {
    for (const auto& [position, key] : std::exchange(heldKeys_, {}))
        add(KeyInput{.key = key, .down = false});
    for (const auto& [key, finger] : std::exchange(fingers_, {}))
        addPointer(finger, PointerAction::Cancel);
    if (std::exchange(mouseHeld_, false))
        addPointer(mouse_, PointerAction::Cancel);
}

} // namespace platform::sdl
