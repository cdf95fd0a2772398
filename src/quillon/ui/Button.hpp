#pragma once

#include "quillon/ui/UIComponent.hpp"
#include "scene/TouchEvent.hpp"

#include <variant>

namespace quillon {

class Menu;

/// A picture that sends a bubbling "triggered" when it is tapped. While pressed it shows its second picture or,
/// without one, shrinks a little.
class Button : public UIComponent {
public:
    /// Nothing, a compiled-in picture, a texture, the name of a loaded texture, or any display object.
    using Graphic = std::variant<std::monostate, scene::EmbeddedPicture, scene::TexturePtr, std::string,
                                 std::shared_ptr<scene::DisplayObject>>;

    explicit Button(const Graphic& unpressedGraphic = {}, const Graphic& pressedGraphic = {});

    void centerHorizontallyOnStage();

    void enableEvents() override;
    void disableEvents() override;

    /// The screen that a navigation button leads to.
    scene::WeakRef<Menu> targetMenu;

protected:
    virtual void setStatePressed();
    virtual void setStateReleased();
    virtual void trigger();

private:
    std::shared_ptr<scene::DisplayObject> addGraphic(const Graphic& graphic);
    void onTouch(scene::TouchEvent& event);
    bool liesInside(const scene::Touch& touch) const;

    std::shared_ptr<scene::DisplayObject> unpressed_;
    std::shared_ptr<scene::DisplayObject> pressed_;
    scene::Point restingScale_{1, 1};
};

} // namespace quillon
