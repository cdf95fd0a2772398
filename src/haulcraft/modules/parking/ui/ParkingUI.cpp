/*
 * Runs the main parking screen: the header, the drive buttons, the subtitle and the truck and lot
 * panels. setState swaps between the setup view and the driving view, and the Reset button, the
 * escape key and a controller's first input ask for that swap through toggleState. Listeners on
 * the session, the panels and the controllers' input are attached once at construction, while
 * those for buttons, keys and top speed come and go with enableEvents and disableEvents. Showing a
 * panel goes through openPanel, which keeps the header buttons in step and leaves at most one
 * panel visible.
 */
#include "haulcraft/modules/parking/ui/ParkingUI.hpp"

#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/events/CollisionEvent.hpp"
#include "haulcraft/modules/parking/events/RecordingEvent.hpp"
#include "haulcraft/modules/parking/events/SettingsChangedEvent.hpp"
#include "haulcraft/modules/parking/events/VehicleControllerEvent.hpp"
#include "haulcraft/modules/parking/lessons/LessonMetadataLoader.hpp"
#include "haulcraft/modules/parking/ui/controls/CollisionNotice.hpp"
#include "haulcraft/modules/parking/ui/controls/CoordinateLabel.hpp"
#include "haulcraft/modules/parking/ui/input/ReplayKeyboardController.hpp"
#include "haulcraft/modules/parking/ui/panels/LotSettingsPanel.hpp"
#include "haulcraft/modules/parking/ui/panels/TruckSettingsPanel.hpp"
#include "haulcraft/shared/controls/ErrorAlert.hpp"
#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "platform/Host.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "quillon/util/ResizeHandler.hpp"
#include "scene/Engine.hpp"
#include "toolkit/FocusManager.hpp"
#include "toolkit/Header.hpp"
#include "toolkit/ToggleButton.hpp"

namespace haulcraft::parking {
namespace {

using scene::Event;

constexpr double MARGIN = 12;
constexpr double PANEL_MARGIN = 40;
constexpr scene::Point DEBUG_LABEL_POSITION{20, 20};
constexpr double SUBTITLE_BACKING_ALPHA = 0.4;
constexpr double INFO_RELEASE_SECONDS = 0.05;

template <class Kind>
std::shared_ptr<Kind> makeButton(const std::string& label, std::string_view styleName = {}) {
    auto button = scene::make<Kind>(label, styleName);
    button->setFocusEnabled(false);
    return button;
}

// Validating first brings the width up to date, because the position depends on it: on a stage 800
// wide, a control 100 wide goes to x = 800 - 12 - 100 = 688.
void placeAtRightEdge(toolkit::Control& control, double stageWidth, double y) {
    control.validate();
    control.setPosition(stageWidth - MARGIN - control.width(), y);
}

} // namespace

// The header and the subtitle are built before the panels, because a panel's change event leads to
// updateSubtitle, which uses both. The first setState waits until the screen is on the stage.
ParkingUI::ParkingUI(ParkingSession& session, ParkingStateController& stateController, VehicleCollection& catalogue,
                     const VehicleControllers& controllers)
    : Menu(nullptr, false),
      session_(session),
      stateController_(stateController),
      controllers_(controllers),
      replayKeys_(scene::makeOwned<ReplayKeyboardController>(session)),
      lessonLoader_(scene::makeOwned<LessonMetadataLoader>()) {
    stateController_.addToggleable(*this);
    buildHeader();
    buildDriveButtons();
    buildSubtitle();
    lblDebug_ = addNew<CoordinateLabel>(session_);
    lblDebug_->setPosition(DEBUG_LABEL_POSITION);
    collisionNotice_ = addNew<CollisionNotice>();
    buildPanels(catalogue);

    listenToControllers();
    session_.addEventListener(CollisionEvent::HIT_OBSTACLE, this, &ParkingUI::showCollisionNotice);
    session_.addEventListener(RecordingEvent::PLAYBACK_STARTED, this, &ParkingUI::onPlaybackStarted);
    session_.addEventListener(RecordingEvent::CLOSED_RECORDING, this, &ParkingUI::onReplayClosed);
    addEventListener(Event::ADDED_TO_STAGE, this, &ParkingUI::onFirstAddedToStage);
    loadLessons();
}

void ParkingUI::setState(ParkingState state) {
    const bool driving = state == ParkingState::DRIVING;
    if (driving)
        changeToDrivingView();
    else
        changeToSetupView();
    btnSaveReplay_->setVisible(driving);
    // Reset is a toggle button, so the press that ended a drive would otherwise leave it looking
    // selected in the next one.
    btnReset_->setSelected(false);
    collisionNotice_->remove();
}

void ParkingUI::loadLessons() {
    // Attached before load() so that no early failure is missed. A failure only raises an alert,
    // and the screen stays usable without the lessons.
    lessonLoader_->addEventListener(Event::IO_ERROR, this, [] { showErrorAlert("Unable to load Lessons"); });
    lessonLoader_->load();
}

// During a replay the replay keys take over and the vehicle controllers are switched off, so that
// the player's input cannot steer the tractor. onReplayClosed reverses both.
void ParkingUI::onPlaybackStarted() {
    closePanels();
    replayKeys_->enableEvents();
    for (const auto& controller : controllers_)
        controller->setEnabled(false);
}

void ParkingUI::onReplayClosed() {
    replayKeys_->disableEvents();
    for (const auto& controller : controllers_)
        controller->setEnabled(true);
}

void ParkingUI::show() {
    Menu::show();
    truckSettingsPanel_->show();
    lotSettingsPanel_->show();
    // hide() hides the truck panel but leaves its button selected, so the selection tells that
    // this panel was open. openPanel then leaves it as the only visible one.
    if (btnTruck_->isSelected())
        openPanel(truckSettingsPanel_.get());
    // A press leaves the Info toggle selected, so it is released here, 0.05 seconds after the
    // screen is shown.
    scene::animationClock().delayCall(INFO_RELEASE_SECONDS, {this, [this] { btnInfo_->setSelected(false); }});
}

void ParkingUI::hide() {
    truckSettingsPanel_->setVisible(false);
    Menu::hide();
}

void ParkingUI::enableEvents() {
    Menu::enableEvents();
    setEventsOn(true);
}

void ParkingUI::disableEvents() {
    Menu::disableEvents();
    setEventsOn(false);
}

// The order matters: the header is validated first because its height places the subtitle and the
// panels, and Save Replay is placed before Reset, which sits below its bottom edge. With a header
// 60 high, both panels go to (40, 100); they can share the spot since openPanel shows one at a
// time.
void ParkingUI::updateSize(int stageWidth, int stageHeight) {
    header_->setWidth(stageWidth);
    header_->validate();
    updateSubtitlePosition(stageWidth);
    placeAtRightEdge(*btnSaveReplay_, stageWidth, MARGIN);
    placeAtRightEdge(*btnReset_, stageWidth, btnSaveReplay_->bounds().bottom() + MARGIN);
    truckSettingsPanel_->setPosition(PANEL_MARGIN, header_->height() + PANEL_MARGIN);
    lotSettingsPanel_->setPosition(truckSettingsPanel_->position());
    session_.updateSize(stageWidth, stageHeight);
}

void ParkingUI::buildHeader() {
    btnHome_ = makeButton<toolkit::Button>("", StyleNames::HOME_BUTTON);
    btnReplays_ = makeButton<toolkit::ToggleButton>("Replays");
    btnLessons_ = makeButton<toolkit::ToggleButton>("Lessons");
    btnTruck_ = makeButton<toolkit::ToggleButton>("Truck");
    btnLot_ = makeButton<toolkit::ToggleButton>("Lot");
    btnInfo_ = makeButton<toolkit::ToggleButton>("Info");
    header_ = addNew<toolkit::Header>(ParkingConstants::TITLE);
    header_->setLeftItems({btnHome_, btnReplays_, btnLessons_});
    header_->setRightItems({btnTruck_, btnLot_, btnInfo_});
}

void ParkingUI::buildDriveButtons() {
    btnSaveReplay_ = makeButton<toolkit::Button>("Save Replay");
    btnReset_ = makeButton<toolkit::ToggleButton>("Reset", StyleNames::ROUND_BUTTON);
    for (const auto& button : Children{btnSaveReplay_, btnReset_}) {
        button->setVisible(false);
        addChild(button);
    }
}

void ParkingUI::buildSubtitle() {
    const auto backing = scene::make<scene::Quad>(1, 1);
    backing->setAlpha(SUBTITLE_BACKING_ALPHA);
    lblSubtitle_ = addNew<toolkit::Label>("", StyleNames::RIGHT_HEADING);
    lblSubtitle_->setBackground(backing);
    // The label only informs, so it is kept from taking touches.
    lblSubtitle_->setTouchable(false);
}

void ParkingUI::buildPanels(VehicleCollection& catalogue) {
    truckSettingsPanel_ = addNew<TruckSettingsPanel>(catalogue, session_);
    lotSettingsPanel_ = addNew<LotSettingsPanel>(session_);
    for (auto* panel : std::initializer_list<SettingsPanelBase*>{truckSettingsPanel_.get(), lotSettingsPanel_.get()}) {
        stateController_.addToggleable(*panel);
        panel->setVisible(false);
        panel->addEventListener(Event::CLOSE, this, &ParkingUI::closePanels);
        // A change in either panel rebuilds the whole subtitle, as its text combines the lot's
        // name from one with the tractor's name from the other.
        panel->addEventListener(SettingsChangedEvent::CHANGED_TRACTOR_OR_SCENARIO, this, &ParkingUI::updateSubtitle);
    }
}

void ParkingUI::listenToControllers() {
    for (const auto& controller : controllers_) {
        controller->addEventListener(VehicleControllerEvent::STARTED_INPUT, this, &ParkingUI::onStartedInput);
        controller->addEventListener(VehicleControllerEvent::ENABLE_DEBUG_COORDINATES, this,
                                     [this] { lblDebug_->setVisible(true); });
        controller->addEventListener(VehicleControllerEvent::DISABLE_DEBUG_COORDINATES, this,
                                     [this] { lblDebug_->setVisible(false); });
    }
}

// Attaches and detaches through the same calls, so each listener added with true is removed with
// false. A listener added here needs no second place to be removed.
void ParkingUI::setEventsOn(bool on) {
    btnHome_->setEventListener(on, Event::TRIGGERED, this, &ParkingUI::onPressHome);
    btnTruck_->setEventListener(on, Event::TRIGGERED, this, &ParkingUI::toggleTruckSettingsPanel);
    btnLot_->setEventListener(on, Event::TRIGGERED, this, &ParkingUI::toggleLotSettingsPanel);
    btnInfo_->setEventListener(on, Event::TRIGGERED, this, &ParkingUI::onPressInfo);
    btnReset_->setEventListener(on, Event::TRIGGERED, this, &ParkingUI::toggleState);
    // Without its listener a press would still flip the toggle's look, so touch is switched along
    // with it.
    btnReset_->setTouchable(on);
    for (const auto& controller : controllers_)
        controller->setEventListener(on, SettingsChangedEvent::TOP_SPEED, this, &ParkingUI::onTopSpeed);
    SharedKeyboardController::instance().setKeyDownListener(on, this, &ParkingUI::onKeyDown,
                                                            KeyPriority::PARKING_SCREEN);
}

void ParkingUI::onFirstAddedToStage() {
    // Removed at its first call, so that adding the screen to a stage again does not throw a
    // running drive back to setup.
    removeEventListener(Event::ADDED_TO_STAGE, this, &ParkingUI::onFirstAddedToStage);
    setState(ParkingState::SETUP);
}

void ParkingUI::changeToDrivingView() {
    closePanels();
    btnReset_->setVisible(true);
    header_->setVisible(false);
    lblSubtitle_->setVisible(false);
    // Takes the focus from whatever control had it, so that the keys pressed while driving do not
    // go to a control of the setup view.
    toolkit::FocusManager::instance().setFocus(nullptr);
    for (const auto& controller : controllers_)
        controller->show();
}

void ParkingUI::changeToSetupView() {
    closePanels();
    btnReset_->setVisible(false);
    header_->setVisible(true);
    lblSubtitle_->setVisible(true);
    // Nobody hears Z being released once the drive is over.
    lblDebug_->setVisible(false);
    for (const auto& controller : controllers_)
        controller->hide();
}

// The state is toggled first because changeToDrivingView shows every controller, which would undo
// the hiding of the others. The controller that sent the event is recognised by its address and
// stays visible.
void ParkingUI::onStartedInput(Event& event) {
    toggleState();
    for (const auto& controller : controllers_) {
        if (controller.get() != event.target)
            controller->hide(true);
    }
}

// Carries a top speed set on a controller over to the truck panel, so that the panel follows it.
void ParkingUI::onTopSpeed(SettingsChangedEvent& event) {
    truckSettingsPanel_->setMaxSpeed(event.value);
}

void ParkingUI::showCollisionNotice() {
    collisionNotice_->show(ParkingConstants::COLLISION_NOTICE);
    if (platform::Host& host = platform::Host::instance(); host.canVibrate())
        host.vibrate(VIBRATION_MS);
}

// Shows the given panel and closes the other; null closes both. Each button's selection is derived
// from the wanted panel, so the header is also right when a key and not a press made the change.
void ParkingUI::openPanel(SettingsPanelBase* panel) {
    btnTruck_->setSelected(panel == truckSettingsPanel_.get());
    btnLot_->setSelected(panel == lotSettingsPanel_.get());
    // The sliders go by the last panel that they hear of.
    truckSettingsPanel_->setVisible(false);
    lotSettingsPanel_->setVisible(false);
    if (panel)
        panel->setVisible(true);
}

// Goes by the panel's visibility and not by the button's selection, which a press on the toggle
// flips but the T key does not.
void ParkingUI::toggleTruckSettingsPanel() {
    openPanel(truckSettingsPanel_->visible() ? nullptr : truckSettingsPanel_.get());
}

void ParkingUI::toggleLotSettingsPanel() {
    openPanel(lotSettingsPanel_->visible() ? nullptr : lotSettingsPanel_.get());
}

// The lot's name takes the first line and the tractor's the second. A new text can change the
// label's width, so it has to be placed against the right edge again.
void ParkingUI::updateSubtitle() {
    lblSubtitle_->setText(lotSettingsPanel_->lotName() + "\n" + truckSettingsPanel_->tractorName());
    updateSubtitlePosition(quillon::ResizeHandler::screenWidth());
}

void ParkingUI::updateSubtitlePosition(double stageWidth) {
    placeAtRightEdge(*lblSubtitle_, stageWidth, header_->height() + MARGIN);
}

void ParkingUI::onPressInfo() {
    closePanels();
    dispatchEvent(quillon::MenuEvent::PRESSED_INFO, quillon::MenuEvent(false));
}

// The letter shortcuts work only in setup; while driving they are reported as not handled.
bool ParkingUI::onKeyDown(scene::KeyboardEvent& event) {
    return stateController_.state() == ParkingState::DRIVING ? onDrivingKey(event) : onSetupKey(event);
}

bool ParkingUI::onDrivingKey(scene::KeyboardEvent& event) {
    if (!event.isEscapeOrBack())
        return false;
    // Swallowed so that the key ends the drive here and has no further effect, such as leaving the
    // screen.
    event.swallow();
    toggleState();
    return true;
}

bool ParkingUI::onSetupKey(scene::KeyboardEvent& event) {
    switch (event.keyCode) {
    case scene::Key::I:
        onPressInfo();
        return true;
    case scene::Key::T:
        toggleTruckSettingsPanel();
        return true;
    case scene::Key::O:
        toggleLotSettingsPanel();
        return true;
    case scene::Key::H:
        onPressHome();
        return true;
    case scene::Key::Right:
        // Both arrows are swallowed even when no panel is open and the walk itself returns false.
        event.swallow();
        return walkRight();
    case scene::Key::Left:
        event.swallow();
        return walkLeft();
    default:
        return false;
    }
}

// Steps through the header's right-hand items in their order: from Truck to Lot, and from Lot to
// Info. The else-if keeps one key press to one step; a separate second check would find the lot
// panel just opened and go straight on to Info.
bool ParkingUI::walkRight() {
    if (truckSettingsPanel_->visible())
        toggleLotSettingsPanel();
    else if (lotSettingsPanel_->visible())
        onPressInfo();
    else
        return false;
    return true;
}

// The way back: from Lot to Truck, and from Truck to no panel at all. Toggling works as opening
// here, because the truck panel is hidden whenever the lot panel is visible.
bool ParkingUI::walkLeft() {
    if (lotSettingsPanel_->visible())
        toggleTruckSettingsPanel();
    else if (truckSettingsPanel_->visible())
        closePanels();
    else
        return false;
    return true;
}

} // namespace haulcraft::parking
