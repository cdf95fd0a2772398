/*
 * Runs the scaling simulator from configuration to disposal. The game is built only once the
 * configuration values have arrived; if they cannot be read, an alert appears instead. From then
 * on control alternates between the game and the info screen, with `showGame` and `hideGame`
 * switching the game's input on and off.
 */
#include "haulcraft/modules/scaling/ScalingModule.hpp"

#include "haulcraft/modules/scaling/ScalingConfigLoader.hpp"
#include "haulcraft/modules/scaling/ScalingSave.hpp"
#include "haulcraft/modules/scaling/components/KeyboardComponent.hpp"
#include "haulcraft/modules/scaling/ui/InfoScreen.hpp"
#include "haulcraft/modules/scaling/ui/ScalingAppUI.hpp"
#include "haulcraft/shared/controls/ErrorAlert.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "quillon/events/MenuEvent.hpp"

#include <fmt/core.h>

namespace haulcraft::scaling {

using quillon::MenuEvent;

// Without a way home the module counts as standalone, which `start` passes on to the screen in
// reverse.
ScalingModule::ScalingModule(scene::Sprite& parent, bool allowHome)
    : Module(parent, ModuleName::SCALING, {.standalone = !allowHome}) {}

ScalingModule::~ScalingModule() = default;

void ScalingModule::initialize() {
    Module::initialize();
    const scene::Action onComplete(this, &ScalingModule::start);
    const scene::Action onError(this, &ScalingModule::reportBadConfig);
    // The loader outlives a single module, so a later module may find it already there. With
    // values loaded, `start` runs before `requestValues` returns, which is why the base class is
    // initialized first.
    if (ScalingConfigLoader* loader = ScalingConfigLoader::instance())
        loader->requestValues(onComplete, onError);
    else
        ScalingConfigLoader::create(onComplete, onError);
}

void ScalingModule::onDispose() {
    // The keyboard goes first, since it was given the session and components of the screen that
    // are disposed of next.
    keyboard_.reset();
    for (const auto& part : scene::Sprite::Children{session_, infoScreen_, screen_}) {
        // After a failed configuration none of the parts exist, and the info screen is missing
        // until it has been opened once.
        if (part)
            part->dispose();
    }
    Module::onDispose();
}

void ScalingModule::start() {
    ScalingSave::initSave();
    // The order matters: the screen is built on the session, and the keyboard on both. `showGame`
    // comes last because it uses all three.
    session_ = scene::make<ScalingSession>();
    screen_ = scene::make<ScalingAppUI>(session_, !isStandalone());
    screen_->addEventListener(MenuEvent::PRESSED_INFO, this, &ScalingModule::openInfoScreen);
    screen_->addEventListener(scene::Event::CLOSE, this, &ScalingModule::onPressClose);
    keyboard_ = scene::makeOwned<KeyboardComponent>(screen_->fifthWheelComponent(), screen_->trailerWheelComponent(),
                                                    *session_, *session_);
    parent().addChild(session_);
    parent().addChild(screen_);
    showGame();
}

void ScalingModule::reportBadConfig() {
    const auto alert =
        showErrorAlert(fmt::format("The file {} is missing or damaged.", ScalingConfigLoader::FILE_NAME));
    // Not through "close", for which nobody listens in the scaling-only edition.
    alert->addEventListener(scene::Event::CLOSE, this,
                            [] { SharedKeyboardController::instance().closeActiveModule(); });
}

void ScalingModule::showGame() {
    screen_->enableEvents();
    screen_->setTouchable(true);
    keyboard_->enableEvents();
    // Called at the start and after each return from the info screen, so the weights are presented
    // anew both times.
    session_->showWeights();
}

// Stops input only: the screen keeps its place in the parent, and the session is not touched.
void ScalingModule::hideGame() {
    screen_->disableEvents();
    screen_->setTouchable(false);
    keyboard_->disableEvents();
}

void ScalingModule::openInfoScreen() {
    hideGame();
    // Made at the first opening and reused afterwards, so the listener for the way back is added
    // just once.
    if (!infoScreen_) {
        infoScreen_ = parent().addNew<InfoScreen>();
        infoScreen_->addEventListener(MenuEvent::PRESSED_BACK, this, &ScalingModule::closeInfoScreen);
    }
    infoScreen_->show();
}

void ScalingModule::closeInfoScreen() {
    // The info screen is hidden before the game takes input again, the reverse of the order in
    // `openInfoScreen`.
    infoScreen_->hide();
    showGame();
}

} // namespace haulcraft::scaling
