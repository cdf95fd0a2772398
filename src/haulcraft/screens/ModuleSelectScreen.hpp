#pragma once

#include "haulcraft/modules/ModuleName.hpp"
#include "haulcraft/screens/SplashBackedScreen.hpp"
#include "scene/KeyboardEvent.hpp"

namespace toolkit {
class Button;
}

namespace haulcraft {

/// The first screen. Its buttons and their initials send `ModuleEvent::OPEN`, or `MenuEvent::PRESSED_INFO` for About.
class ModuleSelectScreen final : public SplashBackedScreen {
public:
    ModuleSelectScreen();

private:
    std::shared_ptr<toolkit::Button> addModuleButton(const std::string& label, ModuleName module);
    void onKeyDown(scene::KeyboardEvent& event);
    void open(ModuleName module);
    void onPressAbout();
};

} // namespace haulcraft
