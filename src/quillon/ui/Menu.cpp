/*
 * Sizes a screen from the stage size that ResizeHandler holds, on joining the stage and on
 * becoming visible.
 */
#include "quillon/ui/Menu.hpp"

#include "quillon/util/ResizeHandler.hpp"

namespace quillon {

Menu::Menu(std::shared_ptr<scene::DisplayObject> backgroundImage, bool showOverlay) : showOverlay_(showOverlay) {
    if (backgroundImage) {
        background_ = addNew<scene::Sprite>();
        background_->addChild(std::move(backgroundImage));
    }
    addEventListener(scene::Event::ADDED_TO_STAGE, this, &Menu::layOutForStage);
}

void Menu::setVisible(bool visible) {
    UIComponent::setVisible(visible);
    if (visible) {
        ResizeHandler::add(*this);
        // A hidden screen is not listed and misses every resize, so it catches up with the present
        // size here.
        layOutForStage();
    } else {
        ResizeHandler::remove(*this);
    }
}

void Menu::layOutForStage() {
    updateSize(ResizeHandler::screenWidth(), ResizeHandler::screenHeight());
}

} // namespace quillon
