/*
 * Keeps the list of a module's screens and swaps them in and out of the parent container.
 * `showScreen` first takes down every listed screen, so one that was never passed to `addScreen`
 * is neither hidden by it nor destroyed with the module.
 */
#include "haulcraft/modules/Module.hpp"

#include "toolkit/FocusManager.hpp"

namespace haulcraft {
namespace {

scene::WeakRef<Module> latest;

} // namespace

Module::Module(scene::Sprite& parent, ModuleName name) : Module(parent, name, Options{}) {}

Module::Module(scene::Sprite& parent, ModuleName name, Options options)
    : parent_(parent), name_(name), options_(std::move(options)) {
    latest = this;
}

std::optional<ModuleName> Module::activeModuleName() {
    return latest ? std::optional(latest->name()) : std::nullopt;
}

void Module::initialize() {
    if (options_.useFocusManager)
        toolkit::FocusManager::instance().setEnabled(true);
}

void Module::addScreen(std::shared_ptr<quillon::Menu> screen) {
    screens_.push_back(std::move(screen));
}

void Module::removeScreen(quillon::Menu& screen) {
    // Destruction comes before the erasure, since the list may hold the last owner and `screen`
    // would then dangle.
    screen.destroy();
    std::erase_if(screens_, [&](const auto& listed) { return listed.get() == &screen; });
}

void Module::showScreen(const std::shared_ptr<quillon::Menu>& screen) {
    hideScreens();
    parent_.addChild(screen);
    screen->show();
}

void Module::hideScreens() {
    // Iterates over a copy, so a screen whose `hide` changes the list cannot invalidate the loop.
    for (const auto& screen : std::vector(screens_)) {
        screen->hide();
        screen->removeFromParent();
    }
}

void Module::onPressClose() {
    dispatchEvent(ModuleEvent::CLOSE, ModuleEvent(name_));
}

void Module::onDispose() {
    toolkit::FocusManager::instance().setEnabled(false);
    options_.themeExtension.reset();
    // The list is emptied before the first screen is destroyed, so code that runs during the
    // destruction finds no half-dead screens in it.
    for (const auto& screen : std::exchange(screens_, {}))
        screen->destroy();
    EventDispatcher::onDispose();
}

} // namespace haulcraft
