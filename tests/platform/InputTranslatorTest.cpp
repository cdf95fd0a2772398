/*
 * Feeds hand-made SDL events to an input translator and compares what it hands out. The builders
 * fill in only the fields that matter, translated() passes a whole sequence through one
 * translator, and describe() turns each input into a line of text. Because all events go in before
 * the inputs are taken, the expected lists check order and state held between events, such as
 * pressed keys and active pointers, as well as single conversions.
 */
#include "platform/sdl/InputTranslator.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace platform::sdl {
namespace {

using testing::ElementsAre;

SDL_Event key(Uint32 type, SDL_Scancode position, SDL_Keycode symbol, Uint16 modifiers = 0) {
    return {.key = {.type = type, .keysym = {position, symbol, modifiers}}};
}

// The mouse is at 10, 20 in window points, which translated() turns into 20, 40 at two pixels to
// the point. Device 0 stands for a real mouse here.
SDL_Event button(Uint32 type, Uint8 number, Uint32 device = 0) {
    return {.button = {.type = type, .which = device, .button = number, .x = 10, .y = 20}};
}

// Touch positions are fractions of the window, so 0.25 and 0.5 become 100, 100 in a window of 400
// by 200 pixels, without the display scale being applied again.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID device = 7) {
    return {.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = 0.5}};
}

SDL_Event windowEvent(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

std::string describe(const Input& input) {
    // Indexed by the action's numeric value, so the order has to match the enumeration.
    constexpr std::array ACTIONS{"press", "move", "release", "cancel", "leave"};
    if (const auto* key = std::get_if<KeyInput>(&input))
        return fmt::format("{} {}", key->down ? "down" : "up", static_cast<int>(key->key));
    if (const auto* wheel = std::get_if<WheelInput>(&input))
        return fmt::format("wheel {} at {},{}", wheel->notches, wheel->x, wheel->y);
    const auto& pointer = std::get<PointerInput>(input);
    return fmt::format("{} #{} at {},{}", ACTIONS.at(static_cast<int>(pointer.action)), pointer.id, pointer.x,
                       pointer.y);
}

/// On a display of two pixels to the point.
std::vector<std::string> translated(const std::vector<SDL_Event>& events) {
    InputTranslator translator;
    translator.setWindowSize(400, 200, 2);
    for (const SDL_Event& event : events)
        translator.translate(event);
    std::vector<std::string> lines;
    for (const Input& input : translator.take())
        lines.push_back(describe(input));
    return lines;
}

TEST(InputTranslator, KeysFollowTheLayoutOrElseTheirPosition) {
    // A letter from the layout wins over the position, as when the key at Q types an a. The
    // Cyrillic letter names no key, so the position gives S while the character stays. Num Lock
    // decides whether the keypad's 8 is a digit or an arrow without a character.
    const std::tuple<SDL_Scancode, SDL_Keycode, Uint16, Key, char32_t> cases[] = {
        {SDL_SCANCODE_Q, SDLK_a, 0, Key::A, U'a'},
        {SDL_SCANCODE_Z, SDLK_z, KMOD_LSHIFT, Key::Z, U'Z'},
        {SDL_SCANCODE_S, U'ы', 0, Key::S, U'ы'},
        {SDL_SCANCODE_9, SDLK_9, 0, Key::Digit9, U'9'},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, Key::Numpad8, U'8'},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, 0, Key::Up, 0},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, Key::Enter, U'\r'},
        {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, 0, Key::Back, 0},
    };
    for (const auto& [position, symbol, modifiers, code, character] : cases) {
        InputTranslator translator;
        translator.translate(key(SDL_KEYDOWN, position, symbol, modifiers));
        const auto input = std::get<KeyInput>(translator.take().at(0));
        EXPECT_EQ(input.key, code) << position;
        EXPECT_EQ(input.character, character) << position;
    }
}

TEST(InputTranslator, LosingTheFocusReleasesEverythingOnce) {
    const SDL_Event up = key(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP);
    // The repeated key press is passed on, but the key is released once. After the focus is lost,
    // the real releases of key, button and finger arrive and must add nothing, since each has been
    // released or cancelled already.
    EXPECT_THAT(translated({up, up, button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), finger(SDL_FINGERDOWN, 0, 0.25),
                            windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), key(SDL_KEYUP, SDL_SCANCODE_UP, SDLK_UP),
                            button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), finger(SDL_FINGERUP, 0, 0.25)}),
                ElementsAre("down 38", "down 38", "press #0 at 20,40", "press #1 at 100,100", "up 38",
                            "cancel #1 at 100,100", "cancel #0 at 20,40"));
}

TEST(InputTranslator, TheMouseIsOnePointerWithAWheelAndABackKey) {
    const SDL_Event leave = windowEvent(SDL_WINDOWEVENT_LEAVE);
    const SDL_Event wheel{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1.5}};
    // The right button gives nothing, and leaving the window is not reported while the left button
    // is held. The wheel event carries no position here, so the mouse's last one is used. The side
    // button comes out as a key, down and up, instead of a pointer press.
    EXPECT_THAT(
        translated({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), leave,
                    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), wheel, button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1),
                    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1), leave}),
        ElementsAre("press #0 at 20,40", "release #0 at 20,40", "wheel -1.5 at 20,40", "down 16777238", "up 16777238",
                    "leave #0 at 20,40"));
}

TEST(InputTranslator, FingersStayApartAndAreNotDoubledByTheMouse) {
    // SDL can imitate a mouse from touches and touches from a mouse; both are marked by a special
    // device and dropped, or one touch would count twice.
    EXPECT_THAT(
        translated({finger(SDL_FINGERDOWN, 0, 0.25), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    finger(SDL_FINGERDOWN, 0, 0, SDL_MOUSE_TOUCHID), finger(SDL_FINGERDOWN, 5, 0.75),
                    finger(SDL_FINGERUP, 0, 0.25), finger(SDL_FINGERMOTION, 5, 1)}),
        ElementsAre("press #1 at 100,100", "press #2 at 300,100", "release #1 at 100,100", "move #2 at 400,100"));
}

} // namespace
} // namespace platform::sdl
