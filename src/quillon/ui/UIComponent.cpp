/*
 * Switches a component's trigger listener together with its listed buttons, and ties both to
 * visibility in show and hide.
 */
#include "quillon/ui/UIComponent.hpp"

#include "quillon/ui/Button.hpp"

namespace quillon {

void UIComponent::enableEvents() {
    for (const auto& button : buttons_)
        button->enableEvents();
    addEventListener(scene::Event::TRIGGERED, this, &UIComponent::onTouchButton);
}

void UIComponent::disableEvents() {
    for (const auto& button : buttons_)
        button->disableEvents();
    removeEventListener(scene::Event::TRIGGERED, this, &UIComponent::onTouchButton);
}

void UIComponent::show() {
    enableEvents();
    setVisible(true);
}

void UIComponent::hide() {
    disableEvents();
    setVisible(false);
}

void UIComponent::onDispose() {
    // The list is emptied before the first button is destroyed, so nothing that runs meanwhile
    // finds a destroyed one in it.
    for (const auto& button : std::exchange(buttons_, {}))
        button->destroy();
    EventSprite::onDispose();
}

} // namespace quillon
