#pragma once

#include "haulcraft/modules/ModuleEvent.hpp"
#include "haulcraft/modules/ModuleThemeExtension.hpp"
#include "quillon/ui/Menu.hpp"

namespace haulcraft {

/// The base of the simulators. A module builds its scene and screens in a parent container, sends
/// `ModuleEvent::CLOSE` when the user wants to leave, and leaves nothing in the parent once it is destroyed.
class Module : public scene::EventDispatcher, public quillon::IDestroyable {
public:
    struct Options {
        scene::Owned<ModuleThemeExtension> themeExtension;
        /// Whether the module is the whole application, with no screen to go home to.
        bool standalone = false;
        /// Whether the keyboard focus moves among the controls while the module is open.
        bool useFocusManager = false;
    };

    Module(scene::Sprite& parent, ModuleName name);
    Module(scene::Sprite& parent, ModuleName name, Options options);

    /// The module that was made last, until it is destroyed.
    static std::optional<ModuleName> activeModuleName();

    ModuleName name() const { return name_; }
    bool isStandalone() const { return options_.standalone; }

    void destroy() final { dispose(); }

protected:
    scene::Sprite& parent() const { return parent_; }

    /// The end of construction; an override begins by calling this one.
    virtual void initialize();

    /// Lists a screen to be hidden by `hideScreens` and destroyed with the module. It does not place it.
    void addScreen(std::shared_ptr<quillon::Menu> screen);
    /// Destroys the screen.
    void removeScreen(quillon::Menu& screen);
    /// Shows a screen on top of the parent, in place of the listed ones.
    void showScreen(const std::shared_ptr<quillon::Menu>& screen);
    void hideScreens();

    void onPressClose();

    void onConstructed() override { initialize(); }
    void onDispose() override;

private:
    scene::Sprite& parent_;
    ModuleName name_;
    Options options_;
    std::vector<std::shared_ptr<quillon::Menu>> screens_;
};

} // namespace haulcraft
