/*
 * Defines the event by which screens make requests, with one constant for each request and one set
 * of fields shared by them all. A sender picks the type and fills in only the fields that it
 * needs, so a receiver has to go by the type to know which of them mean something.
 */
#pragma once

#include "scene/Event.hpp"
#include "scene/Receiver.hpp"

#include <string>

namespace quillon {

class Menu;

/// What a screen asks of its owner. Unlike other events it bubbles unless the sender says otherwise.
struct MenuEvent : scene::Event {
    using Type = scene::EventType<MenuEvent>;

    static constexpr Type PRESSED_PLAY{"pressedPlay"};
    static constexpr Type PRESSED_CONTINUE{"pressedContinue"};
    static constexpr Type PRESSED_RETRY{"pressedRetry"};
    static constexpr Type PRESSED_SHOP{"pressedShop"};
    static constexpr Type PRESSED_STORY{"pressedStory"};
    static constexpr Type PRESSED_SETTINGS{"pressedSettings"};
    static constexpr Type PRESSED_BACK{"pressedBack"};
    static constexpr Type PRESSED_QUIT{"pressedQuit"};
    static constexpr Type PRESSED_MENU{"pressedMenu"};
    static constexpr Type PRESSED_INFO{"pressedInfo"};
    static constexpr Type PRESSED_ACHIEVEMENTS{"pressedAchievements"};
    static constexpr Type PRESSED_UPGRADES{"pressedUpgrades"};
    static constexpr Type SELECTED_LEVEL{"selectedLevel"};
    static constexpr Type GOTO_MENU{"gotoMenu"};
    static constexpr Type SET_BACKGROUND{"setBackground"};

    MenuEvent() { bubbles = true; }
    explicit MenuEvent(bool bubbling) { bubbles = bubbling; }

    // Plain pointers that own nothing; null unless the sender sets them.
    Menu* targetMenu = nullptr;
    Menu* previousMenu = nullptr;
    std::string backgroundTextureName;
    // An unset index cannot be told from a chosen 0.
    int levelIndex = 0;
};

} // namespace quillon
