#pragma once

#include "quillon/interfaces/IMenuOverlay.hpp"
#include "quillon/ui/Menu.hpp"
#include "scene/KeyboardEvent.hpp"

namespace quillon {

/// A screen on top of the others that sends "pressedBack" for its back button and for the Back key.
class MenuOverlay : public Menu, public IMenuOverlay {
public:
    void showBackButton() override;
    void hideBackButton() override;
    void show() override { Menu::show(); }
    void hide() override { Menu::hide(); }

    void enableEvents() override;
    void disableEvents() override;

protected:
    /// A subclass supplies the button, and places it.
    void setBackButton(std::shared_ptr<Button> button) { backButton_ = std::move(button); }

    void onTouchButton(scene::Event& event) override;

private:
    void onKeyDown(scene::KeyboardEvent& event);

    std::shared_ptr<Button> backButton_;
};

} // namespace quillon
