/*
 * Lays out the splash picture and the load bar in the native stage's pixels, then sizes the main
 * stage and creates the root there. The calls run in order: construction, `showProgress` as often
 * as needed, `finishLoading` once, and only then `root`. The splash is held in a weak reference
 * outside the object, so the static `removeSplash` works without a `Preloader` at hand, and layout
 * calls after it do nothing.
 */
#include "haulcraft/Preloader.hpp"

#include "haulcraft/Edition.hpp"
#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/shared/AppConstants.hpp"
#include "platform/Host.hpp"
#include "platform/Numbers.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "quillon/util/ResizeHandler.hpp"
#include "scene/Engine.hpp"
#include "scene/Image.hpp"

namespace embedded {
scene::EmbeddedPicture splashNormal();
scene::EmbeddedPicture splashTablet();
scene::EmbeddedPicture splashUltraWide();
} // namespace embedded

namespace haulcraft {
namespace {

/// Width over height.
constexpr double WIDEST_TABLET_RATIO = 1.4;
constexpr double WIDEST_NORMAL_RATIO = 1.9;
/// A device may take a few frames to settle on its orientation.
constexpr int SETTLING_FRAMES = 5;

scene::WeakRef<scene::Image> splash;

} // namespace

// Both limits belong to the narrower picture. 1024 by 768 gives 1.33, the tablet picture; 1920 by
// 1080 gives 1.78, the normal one; 2400 by 1080 gives 2.22, the ultra-wide one.
scene::EmbeddedPicture Preloader::splashPicture(scene::Size screen) {
    const double ratio = screen.width / screen.height;
    if (ratio <= WIDEST_TABLET_RATIO)
        return embedded::splashTablet();
    return ratio > WIDEST_NORMAL_RATIO ? embedded::splashUltraWide() : embedded::splashNormal();
}

Preloader::Preloader() : loadBar_(addNew<scene::Sprite>()) {
    scene::mainStage().setColor(AppConstants::STAGE_COLOR);
    const scene::EmbeddedPicture picture = splashPicture(scene::nativeStage().area().size());
    splash = addNew<scene::Image>(quillon::AssetLoader::assets().loadEmbedded(picture));
    layOutSplash();
    addEventListener(scene::EnterFrameEvent::ENTER_FRAME, this, &Preloader::onEnterFrame);
}

int Preloader::logicalHeight(int screenWidth, int screenHeight) {
    constexpr double DESIGN_RATIO = double(AppConstants::STAGE_HEIGHT) / AppConstants::STAGE_WIDTH;
    // The design height cancels out, which leaves STAGE_WIDTH times the screen's height over its
    // width: a 2000 by 1000 screen gets half of STAGE_WIDTH. The casts to double prevent an
    // integer division.
    return platform::toInt(AppConstants::STAGE_HEIGHT * ((double(screenHeight) / screenWidth) / DESIGN_RATIO));
}

void Preloader::removeSplash() {
    if (splash)
        splash->dispose();
}

void Preloader::showProgress(double loadedShare) {
    const scene::Rect screen = scene::nativeStage().area();
    const double length = screen.width * loadedShare;
    const auto addStrip = [&](double x, double width, double height, scene::Color color) {
        loadBar_->addNew<scene::Quad>(width, height, color)->setPosition(x, (screen.height - height) / 2);
    };
    // Each call draws the bar from nothing, so without this the old strips would pile up
    // underneath.
    loadBar_->disposeChildren();
    addStrip(0, length, PROGRESS_BAR_HEIGHT, scene::BLACK);
    // Dashes and gaps are equally wide, and a dash appears only once the road reaches past its
    // right end. At a length of 100 the dashes start at 0 and 40; the one from 80 to 100 has to
    // wait.
    for (int dash = 0; (2 * dash + 1) * DASH_WIDTH < length; ++dash)
        addStrip(2 * dash * DASH_WIDTH, DASH_WIDTH, DASH_HEIGHT, AppConstants::STAGE_COLOR);
}

void Preloader::finishLoading() {
    loadBar_->disposeChildren();
    // The stage gets its size before the root is made, so the root never sees the unsized stage.
    sizeLogicalStage();
    scene::nativeStage().addEventListener(scene::Stage::FULL_SCREEN, this, &Preloader::sizeLogicalStage);
    const bool scalingOnly = platform::Host::instance().identifier() == SCALING_EDITION.identifier;
    root_ = scene::mainStage().addNew<Haulcraft>(scalingOnly);
}

void Preloader::onDispose() {
    // The root is a child of the main stage, not of this sprite, so it needs its own disposal.
    if (root_)
        root_->dispose();
    Sprite::onDispose();
}

void Preloader::onEnterFrame() {
    layOutSplash();
    if (++frames_ == SETTLING_FRAMES)
        removeEventListener(scene::EnterFrameEvent::ENTER_FRAME, this, &Preloader::onEnterFrame);
}

void Preloader::layOutSplash() {
    if (!splash)
        return;
    const scene::Rect screen = scene::nativeStage().area();
    splash->scaleToWidth(screen.width);
    // The height is read after the scaling, so a picture taller than the screen is cropped equally
    // at top and bottom.
    splash->setY((screen.height - splash->height()) / 2);
}

void Preloader::sizeLogicalStage() {
    const int height = logicalHeight(scene::nativeStage().stageWidth(), scene::nativeStage().stageHeight());
    scene::mainStage().setStageSize(AppConstants::STAGE_WIDTH, height);
    quillon::ResizeHandler::doResize(AppConstants::STAGE_WIDTH, height);
}

} // namespace haulcraft
