#pragma once

#include "haulcraft/modules/Module.hpp"
#include "scene/DecodeAhead.hpp"

namespace haulcraft {

class GeneralInfoScreen;

/// The root of the display list. It loads the textures, then hosts one module at a time, with the module select
/// screen in between.
class Haulcraft final : public scene::Sprite {
public:
    explicit Haulcraft(bool scalingOnly);

    bool scalingOnly() const { return scalingOnly_; }
    /// Whether the textures are loaded and the first screen is up.
    bool isStarted() const { return started_; }

    /// Null on the select screen.
    Module* activeModule() const { return activeModule_.get(); }
    /// Makes a module in place of the select screen, and closes it when it asks to be.
    void openModule(const std::function<scene::Owned<Module>()>& make);
    /// Clears the stage of all that the module put there, pop-ups included. Does nothing when no module is open.
    void closeActiveModule();

    /// A title screen that leads on to the module select screen. Start-up goes without it.
    void showSplashScreen();

    /// The picture files that the start-up loads on a screen that many pixels wide, with the mip maps that it asks for.
    static std::vector<scene::DecodeAhead::Picture> picturesToLoad(int screenWidth);

private:
    void onDispose() override;

    void loadScale9Textures();
    void loadMainTextures();
    void onAssetsLoaded();
    void startWhenReady();
    void startApp();

    void showModuleSelectScreen();
    void showAboutScreen();
    void onSelectModule(ModuleEvent& event);
    scene::Owned<Module> makeModule(ModuleName name, bool allowHome);
    void clearStage();

    bool scalingOnly_;
    bool assetsLoaded_ = false;
    bool started_ = false;
    scene::Owned<Module> activeModule_;
    scene::WeakRef<GeneralInfoScreen> aboutScreen_;
};

} // namespace haulcraft
