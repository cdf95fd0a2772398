/*
 * Runs the hours-of-service simulator from preset loading to disposal. `initialize` prepares the
 * store and the colours, then hands `PresetLoader` two callbacks; the session and the screen exist
 * only after `start` has been called. From there the auto-saved log is restored or a blank one
 * begun, and the info screen takes turns with the session view.
 */
#include "haulcraft/modules/hos/HOSModule.hpp"

#include "haulcraft/modules/hos/HOSGlobals.hpp"
#include "haulcraft/modules/hos/HOSSave.hpp"
#include "haulcraft/modules/hos/PresetLoader.hpp"
#include "haulcraft/modules/hos/theme/HOSThemeExtension.hpp"
#include "haulcraft/modules/hos/ui/screens/HOSInfoScreen.hpp"
#include "haulcraft/modules/hos/ui/screens/HOSSessionUIBase.hpp"
#include "haulcraft/shared/controls/ErrorAlert.hpp"
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "scene/Engine.hpp"
#include "toolkit/PopUpManager.hpp"

namespace haulcraft::hos {

HOSModule::HOSModule(scene::Sprite& parent)
    : Module(parent, ModuleName::HOS,
             {.themeExtension = scene::makeOwned<HOSThemeExtension>(BaseRoadmereTheme::instance())}) {}

void HOSModule::initialize() {
    Module::initialize();
    HOSSave::initSave();
    // The theme has to be set before `start` builds the screen, since graphs take their colours
    // when they are built.
    HOSGlobals::setTheme(HOSConstants::THEME_4);
    PresetLoader::create({this, &HOSModule::start}, {this, &HOSModule::onPresetsUnreadable});
}

void HOSModule::onDispose() {
    // The screen goes first, since it saves the session's log.
    Module::onDispose();
    // The session is still null if the module closes before `start` has run, for example after
    // unreadable presets.
    if (session_)
        session_->destroy();
}

void HOSModule::start() {
    session_ = scene::make<HOSSession>();
    session_->init();
    // The screen is given a reference to the session, so the session must be made first and
    // outlive it.
    screen_ = scene::make<HOSSessionUIBase>(*session_);
    screen_->addEventListener(scene::Event::CLOSE, this, &HOSModule::onPressClose);
    addScreen(screen_);
    showSessionScreen();
    restoreLog();
    scene::mainStage().addEventListener(quillon::MenuEvent::PRESSED_INFO, this, &HOSModule::onPressInfo);
}

void HOSModule::restoreLog() {
    // An auto-save that is missing and one that cannot be read both come back as none, and both
    // lead to a reset session.
    if (auto log = HOSSave::autoSavedLogs()) {
        session_->loadLog(std::move(*log));
        screen_->postStartup();
    } else {
        session_->reset();
        session_->refreshClocks();
    }
}

void HOSModule::showSessionScreen() {
    showScreen(screen_);
    // The session is added after the screen, which places it in front within the parent.
    parent().addChild(session_);
}

void HOSModule::onPresetsUnreadable() {
    showErrorAlert(std::string("Unable to load ") + PresetLoader::FILE_NAME);
}

void HOSModule::onPressInfo() {
    // The info screen is made at the first press and reused later. Listing it lets `hideScreens`
    // take it down and the module destroy it.
    if (!infoScreen_) {
        infoScreen_ = scene::make<HOSInfoScreen>();
        infoScreen_->addEventListener(quillon::MenuEvent::PRESSED_BACK, this, &HOSModule::onCloseInfo);
        addScreen(infoScreen_);
    }
    toolkit::PopUpManager::instance().addPopUp(infoScreen_);
    infoScreen_->show();
    // Keeps touches from reaching the session while the info screen is up; `onCloseInfo` turns
    // them on again.
    session_->setTouchable(false);
}

void HOSModule::onCloseInfo() {
    session_->setTouchable(true);
    // This also closes the info screen, because `showScreen` hides every listed screen first.
    showSessionScreen();
}

} // namespace haulcraft::hos
