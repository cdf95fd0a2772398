#pragma once

#include "quillon/events/MenuEvent.hpp"
#include "quillon/ui/MenuOverlay.hpp"

namespace quillon {

/// Keeps a set of screens in a container and shows one of them at a time.
class MenuController : public scene::Receiver, public IEventToggle, public IDestroyable {
public:
    explicit MenuController(scene::Sprite& container) : container_(container) {}

    /// Lists a screen and puts it on top of the container, unless it is listed already.
    void addMenu(const std::shared_ptr<Menu>& menu);
    /// Tells whether the screen was listed. It stays in the container.
    bool removeMenu(const Menu& menu);

    /// Shows one screen alone. It returns to `previousMenu` or, without one, to the screen that was current.
    void setCurrentMenu(Menu& menu, Menu* previousMenu = nullptr);
    Menu* currentMenu() const { return currentMenu_.get(); }
    void hideAll();
    void clearAll(bool destroy = false);
    /// Does nothing when there is no screen to return to.
    void goBack();

    const std::shared_ptr<MenuOverlay>& overlay() const { return overlay_; }
    void setOverlay(std::shared_ptr<MenuOverlay> overlay);

    void enableEvents() override { setEventsOn(true); }
    void disableEvents() override { setEventsOn(false); }
    void destroy() final { dispose(); }

protected:
    scene::Sprite& container() const { return container_; }

    void onDispose() override;

private:
    void makeCurrent(Menu& menu);
    void setEventsOn(bool on);
    void listenToOverlay(bool listening);
    void setOverlayEnabled(bool enabled);
    void onGotoMenu(MenuEvent& event);

    scene::Sprite& container_;
    std::shared_ptr<MenuOverlay> overlay_;
    std::vector<std::shared_ptr<Menu>> menus_;
    scene::WeakRef<Menu> currentMenu_;
    bool eventsOn_ = false;
};

} // namespace quillon
