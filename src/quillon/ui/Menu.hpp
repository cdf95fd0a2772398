#pragma once

#include "quillon/interfaces/IMenu.hpp"
#include "quillon/ui/UIComponent.hpp"

namespace quillon {

/// A screen. It is laid out whenever it joins the stage or is made visible, and once made visible it follows every
/// change of the stage's size until it is hidden.
class Menu : public UIComponent, public IMenu {
public:
    explicit Menu(std::shared_ptr<scene::DisplayObject> backgroundImage = nullptr, bool showOverlay = true);

    void setVisible(bool visible) override;
    void show() override { UIComponent::show(); }
    void hide() override { UIComponent::hide(); }

    Menu* previousMenu() const override { return previousMenu_.get(); }
    void setPreviousMenu(IMenu* menu) override { previousMenu_ = dynamic_cast<Menu*>(menu); }

    bool showOverlay() const override { return showOverlay_; }

protected:
    /// The container of the background picture; null for a screen without one.
    scene::Sprite* background() const { return background_.get(); }

private:
    void layOutForStage();

    scene::WeakRef<scene::Sprite> background_;
    scene::WeakRef<Menu> previousMenu_;
    bool showOverlay_;
};

} // namespace quillon
