/*
 * Switches screens by hiding the listed ones and then showing the chosen one, while an optional
 * overlay follows what each screen asks for. GOTO_MENU from the container and PRESSED_BACK from
 * the overlay lead into the same switching as direct calls. The way back is a chain of links held
 * by the screens, so no history is kept here.
 */
#include "quillon/ui/MenuController.hpp"

namespace quillon {

void MenuController::addMenu(const std::shared_ptr<Menu>& menu) {
    if (std::ranges::find(menus_, menu) != menus_.end())
        return;
    menus_.push_back(menu);
    container_.addChild(menu);
}

bool MenuController::removeMenu(const Menu& menu) {
    return std::erase_if(menus_, [&](const auto& listed) { return listed.get() == &menu; }) > 0;
}

void MenuController::setCurrentMenu(Menu& menu, Menu* previousMenu) {
    hideAll();
    // Has to come before makeCurrent, which replaces the current screen: with A current, going to
    // B links B back to A.
    menu.setPreviousMenu(previousMenu ? previousMenu : currentMenu());
    makeCurrent(menu);
}

void MenuController::hideAll() {
    // Walks a copy, so that a hide() that changes the list cannot break the loop.
    for (const auto& menu : std::vector(menus_))
        menu->hide();
    if (overlay_)
        overlay_->hide();
}

void MenuController::clearAll(bool destroy) {
    currentMenu_ = {};
    for (const auto& menu : std::exchange(menus_, {})) {
        if (destroy)
            menu->destroy();
    }
}

void MenuController::goBack() {
    Menu* const previous = currentMenu_ ? currentMenu_->previousMenu() : nullptr;
    if (!previous)
        return;
    currentMenu_->hide();
    makeCurrent(*previous);
}

void MenuController::setOverlay(std::shared_ptr<MenuOverlay> overlay) {
    overlay_ = std::move(overlay);
    if (eventsOn_)
        listenToOverlay(true);
}

void MenuController::onDispose() {
    // Goes first because listenToOverlay can only take the listener off while overlay_ is still
    // set.
    disableEvents();
    clearAll(true);
    if (overlay_)
        std::exchange(overlay_, nullptr)->dispose();
}

void MenuController::makeCurrent(Menu& menu) {
    currentMenu_ = &menu;
    // A screen that was never added joins the container here; shared_from_this needs it to be
    // owned by a shared_ptr already.
    if (!menu.parent())
        container_.addChild(menu.shared_from_this());
    menu.show();
    if (overlay_) {
        overlay_->setVisible(menu.showOverlay());
        setOverlayEnabled(menu.showOverlay());
    }
}

void MenuController::setEventsOn(bool on) {
    eventsOn_ = on;
    container_.setEventListener(on, MenuEvent::GOTO_MENU, this, &MenuController::onGotoMenu);
    listenToOverlay(on);
}

void MenuController::listenToOverlay(bool listening) {
    if (!overlay_)
        return;
    overlay_->setEventListener(listening, MenuEvent::PRESSED_BACK, this, &MenuController::goBack);
    setOverlayEnabled(listening);
}

void MenuController::setOverlayEnabled(bool enabled) {
    if (enabled)
        overlay_->enableEvents();
    else
        overlay_->disableEvents();
}

void MenuController::onGotoMenu(MenuEvent& event) {
    if (event.targetMenu)
        setCurrentMenu(*event.targetMenu, event.previousMenu);
}

} // namespace quillon
