/*
 * Runs the module as a chain of loads followed by an event-driven swap of screens. The scenarios
 * load first, their completion creates the vehicle collection, and the completion of that builds
 * the session, the screen and the input controllers. A failure of either load shows an alert and
 * the chain goes no further. Once the game is built, opening another screen stops the session's
 * events and the controllers, and returnToGame() starts them again. Disposal can come between
 * these steps, when the session and the screen are still null.
 */
#include "haulcraft/modules/parking/ParkingModule.hpp"

#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/scenarios/ScenarioLoader.hpp"
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"
#include "haulcraft/modules/parking/ui/ParkingMenuController.hpp"
#include "haulcraft/modules/parking/ui/ParkingUI.hpp"
#include "haulcraft/modules/parking/ui/controls/TooltipDecorator.hpp"
#include "haulcraft/modules/parking/ui/input/KeyboardController.hpp"
#include "haulcraft/modules/parking/ui/input/SliderController.hpp"
#include "haulcraft/modules/parking/vehicle/VehicleCollection.hpp"
#include "haulcraft/shared/AppConstants.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "scene/Engine.hpp"
#include "toolkit/Alert.hpp"
#include "toolkit/FocusManager.hpp"

namespace haulcraft::parking {
namespace {

using quillon::MenuEvent;
using scene::Event;

/// Keeps the touch or key that closed a screen from opening the information sheet.
constexpr double INFO_PAUSE_SECONDS = 0.1;

/// It has no buttons: Esc or Back closes the module, and the alert with it.
void showFatalError(const std::string& message) {
    toolkit::Alert::show({.message = message, .title = "Fatal error"});
}

} // namespace

ParkingModule::ParkingModule(scene::Sprite& parent) : Module(parent, ModuleName::PARKING, {.useFocusManager = true}) {}

// Defaulted here, where the types that the header merely forward-declares are complete.
ParkingModule::~ParkingModule() = default;

void ParkingModule::initialize() {
    Module::initialize();
    ParkingSave::initSave();
    toolkit::FocusManager::instance().setDirectionalPad(true);

    scenarioLoader_ = scene::makeOwned<ScenarioLoader>();
    scenarioLoader_->addEventListener(Event::COMPLETE, this, &ParkingModule::onScenariosRead);
    scenarioLoader_->addEventListener(Event::IO_ERROR, this, [] {
        showFatalError("Error loading parking scenarios. The application cannot continue.");
    });
    // Comes last, so that both listeners are in place however soon the load ends.
    scenarioLoader_->load();
}

void ParkingModule::onScenariosRead() {
    vehicleCollection_ = scene::makeOwned<VehicleCollection>();
    menuController_ = scene::makeOwned<ParkingMenuController>(parent(), *vehicleCollection_);
    vehicleCollection_->addEventListener(Event::COMPLETE, this, &ParkingModule::buildGame);
    vehicleCollection_->addEventListener(Event::IO_ERROR, this, [] {
        showFatalError("Error loading vehicle presets. The application cannot continue");
    });
    vehicleCollection_->loadData();
}

void ParkingModule::buildGame() {
    vehicleControllers_.push_back(scene::makeOwned<KeyboardController>(gameStateController_));
    if (AppConstants::isMobile())
        vehicleControllers_.push_back(scene::makeOwned<SliderController>(gameStateController_));

    gameSession_ = parent().addNew<ParkingSession>(*vehicleCollection_, gameStateController_);
    gameStateController_.addToggleable(*gameSession_);

    gameUI_ = scene::make<ParkingUI>(*gameSession_, gameStateController_, *vehicleCollection_, vehicleControllers_);
    gameUI_->addEventListener(Event::CLOSE, this, &ParkingModule::onPressClose);
    gameUI_->addEventListener(MenuEvent::PRESSED_SETTINGS, this, &ParkingModule::showTractorSetup);
    listenForInfo();

    // The selection reaches the session's listener, which builds the truck. It has to come before
    // the loop below, because the controllers are given the session's tractor.
    loadFirstVehicle();
    for (const auto& controller : vehicleControllers_)
        controller->init(gameSession_->tractor(), scene::mainStage());
    startGame();
}

// Going through the catalogue keeps the tractor that the screen names the one that is driven.
void ParkingModule::loadFirstVehicle() {
    const int stored = ParkingSave::selectedTractorIndex();
    // A stored index can outlive its vehicle: with three vehicles, a stored 5 falls back to 0.
    // ParkingSave has already raised a negative one to 0.
    vehicleCollection_->setSelectedIndex(stored < vehicleCollection_->size() ? stored : 0);
}

// Serves both the first start and each return from a menu, so it makes the session visible again
// even though the information sheet does not hide it.
void ParkingModule::startGame() {
    gameSession_->enableEvents();
    gameSession_->setVisible(true);
    gameUI_->show();
    parent().addChild(gameUI_);
}

void ParkingModule::showTractorSetup() {
    gameUI_->hide();
    // The editor replaces the drive, so the session is hidden as well as paused. The information
    // sheet pauses it but leaves it in view.
    gameSession_->setVisible(false);
    gameSession_->disableEvents();
    suspendControllers();

    quillon::Menu& editor = menuController_->tractorSetupScreen();
    menuController_->setCurrentMenu(editor);
    editor.addEventListener(MenuEvent::PRESSED_BACK, this, &ParkingModule::returnToGame);
}

// The same event opens and closes the sheet, depending on whether it is showing.
void ParkingModule::onPressInfo() {
    if (menuController_->aboutScreen().visible())
        returnToGame();
    else
        showAboutScreen();
}

void ParkingModule::showAboutScreen() {
    quillon::Menu& about = menuController_->aboutScreen();
    parent().addChild(about.shared_from_this());
    gameSession_->disableEvents();
    gameUI_->disableEvents();
    suspendControllers();
    about.show();
    about.addEventListener(MenuEvent::PRESSED_BACK, this, &ParkingModule::returnToGame);
}

void ParkingModule::suspendControllers() {
    for (const auto& controller : vehicleControllers_) {
        controller->setEnabled(false);
        controller->hide(true);
    }
}

// The way back from both the editor and the information sheet. It hides all menus, so it need not
// know which of them was open.
void ParkingModule::returnToGame() {
    menuController_->hideAll();
    for (const auto& controller : vehicleControllers_) {
        controller->setEnabled(true);
        controller->show();
    }
    startGame();
    // From here until the delayed call runs, PRESSED_INFO has no listener in this class, so a
    // press within that tenth of a second does nothing.
    gameUI_->removeEventListener(MenuEvent::PRESSED_INFO, this, &ParkingModule::onPressInfo);
    scene::animationClock().delayCall(INFO_PAUSE_SECONDS, {this, &ParkingModule::listenForInfo});
}

void ParkingModule::listenForInfo() {
    gameUI_->addEventListener(MenuEvent::PRESSED_INFO, this, &ParkingModule::onPressInfo);
}

void ParkingModule::onDispose() {
    Module::onDispose();
    // The menus were given a reference to the vehicle collection, so they go before it.
    menuController_.reset();
    if (gameSession_)
        gameSession_->dispose();
    if (gameUI_)
        gameUI_->dispose();
    gameStateController_.clear();
    vehicleCollection_.reset();
    vehicleControllers_.clear();
    scenarioLoader_.reset();
    Scenarios::clear();
    TooltipDecorator::clear();
    // Settings that were stored without an immediate write, such as the selected tractor, go out
    // here.
    ParkingSave::flush();
}

} // namespace haulcraft::parking
