/*
 * Turns two inputs, a tap on the back button and the Back key, into one PRESSED_BACK event, which
 * MenuController answers with goBack.
 */
#include "quillon/ui/MenuOverlay.hpp"

#include "quillon/events/MenuEvent.hpp"
#include "quillon/ui/Button.hpp"
#include "scene/Engine.hpp"

namespace quillon {

using scene::KeyboardEvent;

void MenuOverlay::showBackButton() {
    if (backButton_)
        backButton_->show();
}

void MenuOverlay::hideBackButton() {
    if (backButton_)
        backButton_->hide();
}

void MenuOverlay::enableEvents() {
    Menu::enableEvents();
    // The native stage is not part of this component, so disableEvents has to take this listener
    // off separately.
    scene::nativeStage().addEventListener(KeyboardEvent::KEY_DOWN, this, &MenuOverlay::onKeyDown);
}

void MenuOverlay::disableEvents() {
    Menu::disableEvents();
    scene::nativeStage().removeEventListener(KeyboardEvent::KEY_DOWN, this, &MenuOverlay::onKeyDown);
}

void MenuOverlay::onTouchButton(scene::Event& event) {
    // Other buttons of the overlay bubble up to this handler as well.
    if (event.target == backButton_.get())
        dispatchEvent(MenuEvent::PRESSED_BACK);
}

void MenuOverlay::onKeyDown(KeyboardEvent& event) {
    if (event.keyCode != scene::Key::Back)
        return;
    event.swallow();
    dispatchEvent(MenuEvent::PRESSED_BACK);
}

} // namespace quillon
