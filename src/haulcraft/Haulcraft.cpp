/*
 * The root object of the program: it loads the atlases, then switches between the module selection
 * and one open module. Loading takes two rounds, each ending in a COMPLETE event that calls the
 * next step. The app starts once the assets are there and the root is on a stage, in whichever
 * order that happens. After that, opening or closing a module first clears the old display objects
 * and then makes the new ones. `activeModule_` holds the open module and is empty while the
 * selection shows.
 */
#include "haulcraft/Haulcraft.hpp"

#include "haulcraft/Preloader.hpp"
#include "haulcraft/RoadmereTheme.hpp"
#include "haulcraft/modules/hos/HOSModule.hpp"
#include "haulcraft/modules/parking/ParkingModule.hpp"
#include "haulcraft/modules/scaling/ScalingModule.hpp"
#include "haulcraft/screens/GeneralInfoScreen.hpp"
#include "haulcraft/screens/ModuleSelectScreen.hpp"
#include "haulcraft/screens/SplashScreen.hpp"
#include "haulcraft/shared/AboutLoader.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "platform/Memory.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Engine.hpp"
#include "scene/Singleton.hpp"

namespace haulcraft {
namespace {

using quillon::AssetLoader;
using quillon::MenuEvent;
using scene::Event;

/// A screen no wider than this gets the half-scale atlas.
constexpr int WIDEST_HALF_SCALE_PIXELS = 800;
constexpr double SPLASH_LINGER_SECONDS = 0.1;

const char* splashFile() {
    if (Device::isIpadAspectRatio())
        return "Splash_iPad.jpg";
    return Device::isUltraWidescreenAspectRatio() ? "Splash_Ultra_Widescreen.jpg" : "Splash.jpg";
}

constexpr auto SCALE9_ATLAS = "Scale9Atlas";

bool isHalfScale(int screenWidth) {
    // Inclusive: 800 pixels gives `AtlasHalf`, 801 gives `AtlasFull`.
    return screenWidth <= WIDEST_HALF_SCALE_PIXELS;
}

// Used both for decoding ahead and for loading, so that the picture prepared is the one asked for
// later. That holds as long as both are given widths on the same side of the limit.
std::string mainAtlas(int screenWidth) {
    return isHalfScale(screenWidth) ? "AtlasHalf" : "AtlasFull";
}

void enqueueAtlas(const std::string& name) {
    AssetLoader::assets().enqueue(name + ".xml");
    AssetLoader::assets().enqueue(name + ".png");
}

} // namespace

Haulcraft::Haulcraft(bool scalingOnly) : scalingOnly_(scalingOnly) {
    scene::Singleton<AboutLoader>::create(scalingOnly).load();
    loadScale9Textures();
    // Either this event or the end of loading may come first; both lead to `startWhenReady`.
    addEventListener(Event::ADDED_TO_STAGE, this, &Haulcraft::startWhenReady);
}

// Takes a function rather than a module, so that the old screen is disposed before the new module
// is constructed.
void Haulcraft::openModule(const std::function<scene::Owned<Module>()>& make) {
    scene::stopKeyRepeat();
    disposeChildren();
    activeModule_ = make();
    activeModule_->addEventListener(ModuleEvent::CLOSE, this, &Haulcraft::closeActiveModule);
}

void Haulcraft::closeActiveModule() {
    // The keyboard controller has this method as its action as well, so a call may come when no
    // module is open.
    if (!activeModule_)
        return;
    scene::stopKeyRepeat();
    activeModule_.reset();
    clearStage();
    showModuleSelectScreen();
    // What the module held is freed at the end of this step. Its memory is handed back at the start of the next, or
    // the holes that it left would go on taking memory while the next module takes its own.
    scene::Engine::instance().post({this, [] { platform::returnFreeMemory(); }});
}

void Haulcraft::showSplashScreen() {
    clearStage();
    addNew<SplashScreen>()->addEventListener(MenuEvent::PRESSED_PLAY, this, [this] {
        clearStage();
        showModuleSelectScreen();
    });
}

void Haulcraft::onDispose() {
    // The module goes first, while the root that it was made with is still whole.
    activeModule_.reset();
    Sprite::onDispose();
}

void Haulcraft::loadScale9Textures() {
    // The settings are made before the files are enqueued. The second round has other ones, so it
    // is set up only after this round completes.
    AssetLoader::assets().setUseMipMaps(false);
    AssetLoader::assets().setScaleFactor(1);
    enqueueAtlas(SCALE9_ATLAS);
    AssetLoader::instance().addEventListener(Event::COMPLETE, this, &Haulcraft::loadMainTextures);
    AssetLoader::startLoadingAssets();
}

void Haulcraft::loadMainTextures() {
    // Without this, the second round's COMPLETE would call this method again and start yet another
    // load.
    AssetLoader::instance().removeEventListeners(this);
    const int screenWidth = scene::nativeStage().stageWidth();
    AssetLoader::assets().setUseMipMaps(true);
    AssetLoader::assets().setScaleFactor(isHalfScale(screenWidth) ? 0.5 : 1);
    AssetLoader::assets().enqueue(splashFile(), "Splash");
    enqueueAtlas(mainAtlas(screenWidth));
    AssetLoader::instance().addEventListener(Event::COMPLETE, this, &Haulcraft::onAssetsLoaded);
    AssetLoader::startLoadingAssets();
}

// Called before there is a window, hence the width as a parameter. The names have to match the
// atlas pictures that the two loading rounds enqueue.
std::vector<scene::DecodeAhead::Picture> Haulcraft::picturesToLoad(int screenWidth) {
    return {{std::string(SCALE9_ATLAS) + ".png", false}, {mainAtlas(screenWidth) + ".png", true}};
}

void Haulcraft::onAssetsLoaded() {
    AssetLoader::instance().removeEventListeners(this);
    // Comes after the second round, the last to load a picture that `picturesToLoad` names.
    AssetLoader::assets().forgetDecodedAhead();
    // Only now: a run that had to decode its picture itself frees buffers that the next one uses again.
    platform::returnFreeMemory();
    assetsLoaded_ = true;
    startWhenReady();
}

void Haulcraft::startWhenReady() {
    // `started_` is set last, and only if the first two conditions hold, so an early call does not
    // use up the one start. Being added to a stage again later has no effect.
    if (assetsLoaded_ && stage() && !std::exchange(started_, true))
        startApp();
}

void Haulcraft::startApp() {
    scene::Singleton<RoadmereTheme>::create(AssetLoader::assets(), false);
    scene::Singleton<SharedKeyboardController>::create(*stage(), scene::Action(this, &Haulcraft::closeActiveModule));
    // The scaling edition opens its module directly, with `allowHome` off and no listener for
    // CLOSE.
    if (scalingOnly_)
        activeModule_ = makeModule(ModuleName::SCALING, false);
    else
        showModuleSelectScreen();
    // The first screen or module has been made by now; the splash picture goes a tenth of a second
    // later.
    scene::animationClock().delayCall(SPLASH_LINGER_SECONDS, {this, &Preloader::removeSplash});
}

void Haulcraft::showModuleSelectScreen() {
    const auto screen = addNew<ModuleSelectScreen>();
    screen->addEventListener(ModuleEvent::OPEN, this, &Haulcraft::onSelectModule);
    screen->addEventListener(MenuEvent::PRESSED_INFO, this, &Haulcraft::showAboutScreen);
}

void Haulcraft::showAboutScreen() {
    // Made on the first request; while it is held, later requests only show it again.
    if (!aboutScreen_) {
        aboutScreen_ = addNew<GeneralInfoScreen>();
        aboutScreen_->addEventListener(MenuEvent::PRESSED_BACK, aboutScreen_.get(), &GeneralInfoScreen::hide);
    }
    aboutScreen_->show();
}

void Haulcraft::onSelectModule(ModuleEvent& event) {
    openModule([&] { return makeModule(event.module, true); });
}

// `allowHome` reaches the scaling module alone; the other two are made the same way whatever it
// says.
scene::Owned<Module> Haulcraft::makeModule(ModuleName name, bool allowHome) {
    switch (name) {
    case ModuleName::PARKING:
        return scene::makeOwned<parking::ParkingModule>(*this);
    case ModuleName::SCALING:
        return scene::makeOwned<scaling::ScalingModule>(*this, allowHome);
    case ModuleName::HOS:
        return scene::makeOwned<hos::HOSModule>(*this);
    }
    // Reached only by a value outside the cases above, since each of them returns.
    throw platform::ArgumentError("No module selected!");
}

void Haulcraft::clearStage() {
    disposeChildren();
    // Loops over a copy, because disposing an object can change the stage's own list. The root is
    // skipped, or it would dispose itself here.
    for (const auto& object : Children(stage()->children())) {
        if (object.get() != this)
            object->dispose();
    }
}

} // namespace haulcraft
