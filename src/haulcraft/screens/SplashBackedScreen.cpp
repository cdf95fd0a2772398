/*
 * Fits the splash picture to the stage's width and the controls to its full size.
 */
#include "haulcraft/screens/SplashBackedScreen.hpp"

#include "quillon/files/AssetLoader.hpp"
#include "toolkit/LayoutGroup.hpp"

namespace haulcraft {

SplashBackedScreen::SplashBackedScreen()
    : Menu(nullptr, false),
      picture_(addNew<scene::Image>(quillon::AssetLoader::assets().getTexture("Splash"))),
      controls_(addNew<toolkit::LayoutGroup>()) {}

void SplashBackedScreen::updateSize(int stageWidth, int stageHeight) {
    picture_->scaleToWidth(stageWidth);
    // Negative when the picture is taller than the stage, which crops top and bottom equally: 700
    // on 600 gives -50.
    picture_->setY((stageHeight - picture_->height()) / 2);
    controls_->setSize(stageWidth, stageHeight);
    controls_->validate();
}

} // namespace haulcraft
