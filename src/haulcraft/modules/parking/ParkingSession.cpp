/*
 * Runs the driving scene, which is set up, driven or used to play a replay. loadVehicle() builds
 * the truck the first time, later gives it new properties, and ends in reset(). While events are
 * enabled, a frame first brings the trailer up to the tractor and then tests for collisions; a hit
 * stops the truck and the frame events until a reset. loadReplay() remembers the present set-up
 * and puts the recorded vehicle, limits and lot in its place, and quitReplay() brings the old ones
 * back. Since reset() moves the truck, anything that places it differently has to come afterwards.
 */
#include "haulcraft/modules/parking/ParkingSession.hpp"

#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ParkingStateController.hpp"
#include "haulcraft/modules/parking/events/CollisionEvent.hpp"
#include "haulcraft/modules/parking/events/RecordingEvent.hpp"
#include "haulcraft/modules/parking/events/VehicleSelectedEvent.hpp"
#include "haulcraft/modules/parking/physics/CollisionRules.hpp"
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"
#include "haulcraft/modules/parking/ui/controls/ArrowKeyDiagram.hpp"
#include "haulcraft/modules/parking/vehicle/Kinematics.hpp"
#include "haulcraft/modules/parking/vehicle/VehicleCollection.hpp"
#include "haulcraft/shared/AppConstants.hpp"
#include "haulcraft/shared/controls/CheckboxAlert.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "platform/Errors.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::parking {
namespace {

using Layout = ParkingSessionLayout;

constexpr MotionLimits MOTION{.steeringIncrement = 0.01, .acceleration = 0.015 * Layout::GRAPHICS_SCALE};
constexpr double START_ROTATION = -QUARTER_TURN;
constexpr double COLLISION_DOT_ALPHA = 0.85;
/// How long after a resize the cab and the trailer cannot collide.
constexpr double RESIZE_GRACE_SECONDS = 0.04;

constexpr const char* OLD_FORMAT_MESSAGE =
    "This recording was made in an older version of the app. It may not play back correctly on devices other than the "
    "device on which it was recorded.";

} // namespace

ParkingSession::ParkingSession(VehicleCollection& vehicleCollection, ParkingStateController& stateController)
    : vehicleCollection_(vehicleCollection),
      stateController_(stateController),
      arrowKeyDiagram_(addNew<ArrowKeyDiagram>()),
      layout_(*this, *arrowKeyDiagram_),
      collisionDot_(scene::make<TopViewImage>("CollisionDot", COLLISION_DOT_ALPHA)),
      vehicleProperties_(scene::make<VehicleProperties>(MOTION)) {
    setSmoothMotion(true);
    arrowKeyDiagram_->hide();
    collisionDot_->alignPivot();
    setSpeedLevel(ParkingSave::topSpeed());
    // No truck exists yet. The first selection leads to loadVehicle(), which builds it, and until
    // then hasTruck() guards the methods that may run earlier.
    vehicleCollection.addEventListener(VehicleSelectedEvent::VEHICLE_SELECTED, this,
                                       &ParkingSession::onVehicleSelected);
}

void ParkingSession::loadVehicle(const TractorProperties& tractorProperties,
                                 const TrailerProperties& trailerProperties) {
    tractorProperties_ = tractorProperties;
    trailerProperties_ = trailerProperties;
    // Overrides the scale that the given properties came with, so that catalogue and recorded
    // vehicles both use this scene's.
    tractorProperties_.unitScale = trailerProperties_.unitScale = Layout::UNIT_SCALE;
    // Later vehicles reuse the same tractor and trailer objects, so references handed out earlier,
    // such as those the input controllers received, stay valid.
    if (!hasTruck())
        buildTruck();
    refreshProperties();
    reset();
}

void ParkingSession::refreshProperties() {
    tractor_->applyProperties(tractorProperties_);
    trailer_->applyProperties(trailerProperties_);
    // The limit depends on both the turning diameter and the wheelbase, so it has to be worked out
    // again for each vehicle.
    vehicleProperties_->setMaxSteeringAngle(
        steeringLimit(tractorProperties_.minimumTurningDiameter, tractorProperties_.wheelBase));
}

void ParkingSession::reset() {
    setX(0);
    tractor_->stop();
    tractor_->centerWheels();
    tractor_->setRotation(START_ROTATION);
    trailer_->setRotation(START_ROTATION);
    trailer_->applyProperties(trailerProperties_);
    layout_.resetTractorY();
    layout_.resetTractorX();
    trailer_->reset();

    // testCollisions() spends one of these per frame before it tests anything: with 10, the first
    // ten frames after a reset are skipped and the eleventh is tested.
    collisionAmnesty_ = ParkingConstants::COLLISION_AMNESTY_DURATION;
    collisionDot_->removeFromParent();
    // crashAt() turned the frame events off, so without this the scene would stay frozen after a
    // crash.
    enableEvents();
    if (AppConstants::isWeb())
        arrowKeyDiagram_->show();
    addChild(tractor_);
    addChild(trailer_);
    // The outlines are brought up to date once the truck has its final pose, so that later tests
    // do not use the place it came from.
    tractor_->collisionBounds().update(true);
    trailer_->collisionBounds().update(true);
}

void ParkingSession::setSpeedLevel(int level) {
    // Level 5 allows 5 x 0.11 = 0.55 of the base speed and level 9 allows 0.99, so even the
    // highest level stays just below it.
    vehicleProperties_->setMaxSpeed(level * ParkingConstants::SPEED_SHARE_PER_LEVEL * MAX_SPEED);
}

void ParkingSession::setState(ParkingState state) {
    state_ = state;
    if (state == ParkingState::SETUP) {
        // The recording ends before reset() moves the truck, so the jump back to the start is not
        // part of the drive.
        stopRecording();
        layout_.resetDrawScale();
        reset();
    } else {
        reset();
        // Has to follow reset(), which shows the diagram on the web.
        arrowKeyDiagram_->hide();
        // Old frames are dropped and recording starts after the reset, so a drive begins at the
        // start position, which is also where its replay begins.
        tractor_->resetRecording();
        tractor_->startRecording();
    }
    setShowCheckboxes(state == ParkingState::SETUP);
}

scene::Point ParkingSession::getWorldPositionFromScreenPosition(scene::Point point) const {
    // The origin is in scene units, so it is subtracted before the division. If a foot were 10
    // units, a local x of 150 with the origin at 100 would give 5 feet.
    const scene::Point units = globalToLocal(point) - worldOrigin();
    return {units.x / Layout::feetToUnits(1), units.y / Layout::feetToUnits(1)};
}

scene::Point ParkingSession::getScreenPositionFromWorldPosition(scene::Point point) const {
    // The inverse of the method above, with the steps in reverse order: scale to units, add the
    // origin, then convert to the screen.
    return localToGlobal(point * Layout::feetToUnits(1) + worldOrigin());
}

std::shared_ptr<SerializableRecording> ParkingSession::serializeLastDrive() {
    VehicleRecording* drive = getLastRecording();
    if (!drive)
        return nullptr;
    // The recording is closed before it is serialized, so that the record holds a finished drive.
    stopRecording();
    auto record = std::make_shared<SerializableRecording>(drive->serialize());
    record->tractorProperties = tractorProperties_.clone();
    record->trailerProperties = trailerProperties_.clone();
    record->graphicsScale = graphicsScale();
    record->stageWidth = scene::mainStage().stageWidth();
    record->stageHeight = scene::mainStage().stageHeight();
    // The start and the wall's place are stored as they are now, because placeAtReplayStart() uses
    // them in preference to what the layout gives at playback.
    record->tractorX = tractorStartX();
    record->tractorY = tractorStartY();
    record->rightWallX = layout_.rightWall().x();
    record->lotSettings = {scenario()->name(), platform::toInt(farWallDistance()), parkingSpaceWidth(),
                           obstacleTrailerBooleanArray()};
    record->leftmostSpaceX = scenario()->leftmostSpaceX();
    return record;
}

bool ParkingSession::loadReplay(const SaveData& saveData) {
    const std::shared_ptr<SerializableRecording>& record = saveData.recording();
    // Both tests come before any change, so a replay that cannot be loaded leaves the session as
    // it was.
    if (!record || !Scenarios::getScenario(record->lotSettings.scenarioName))
        return false;
    if (isReplayActive())
        quitReplay();
    // Goes through the state controller and not through setState(), so that whatever else is
    // registered there switches along with the session.
    if (state_ == ParkingState::DRIVING)
        stateController_.toggleState();
    // Taken before loadVehicle() and applyReplayLot() overwrite what quitReplay() will have to
    // restore.
    rememberSetUp();
    replay_ = record;
    loadVehicle(record->tractorProperties.clone(), record->trailerProperties.clone());
    // loadVehicle() derives a steering limit from the vehicle, so the recorded limits have to be
    // applied after it.
    vehicleProperties_->setLimits(record->vehicleProperties);
    applyReplayLot(*record);
    // loadVehicle() ends in reset(), which puts the tractor at the layout's own start, so the
    // recorded start has to come later.
    placeAtReplayStart();
    startPlayer(saveData);
    dispatchEvent(RecordingEvent::PLAYBACK_STARTED, {.saveData = saveData});
    // A record without a format version has NaN here. The player is already running by now, so the
    // warning pauses it until the alert is confirmed.
    if (std::isnan(record->serializationVersion) && ParkingSave::showWarningForOutdatedRecordingFormat())
        warnOfOldFormat();
    setShowCheckboxes(false);
    arrowKeyDiagram_->hide();
    SharedKeyboardController::instance().addKeyDownListener(this, &ParkingSession::onReplayKey,
                                                            KeyPriority::PARKING_SESSION);
    return true;
}

void ParkingSession::restartReplay() {
    if (!isReplayActive())
        return;
    player_->stop();
    player_->reset();
    reset();
    placeAtReplayStart();
    player_->play();
    // onReplayComplete() removes this listener when a run ends, so a replay that is played again
    // needs it back.
    player_->addEventListener(scene::Event::COMPLETE, this, &ParkingSession::onReplayComplete);
    dispatchEvent(RecordingEvent::PLAYBACK_REWOUND);
}

void ParkingSession::pauseReplay() {
    if (isReplayActive())
        player_->stop();
}

void ParkingSession::resumeReplay() {
    if (isReplayActive())
        player_->play();
}

void ParkingSession::quitReplay(bool force) {
    // Without force, a replay with more than one frame left goes on: 200 frames left returns here,
    // while 1 or 0 lets it quit.
    if (!isReplayActive() || (!force && player_->framesLeft() > 1))
        return;
    player_->stop(true);
    // The old-format warning belongs to this replay and may still be open when it is quit.
    if (CheckboxAlert* alert = oldFormatAlert_.get())
        alert->close();
    restoreSetUp();
    player_.reset();
    replay_.reset();
    // The reset inside restoreSetUp() ran while the replay's lot was still in place, so the truck
    // has to be placed again for the restored one.
    reset();
    SharedKeyboardController::instance().removeKeyDownListener(this, &ParkingSession::onReplayKey);
    setShowCheckboxes(true);
    dispatchEvent(RecordingEvent::CLOSED_RECORDING);
}

int ParkingSession::replayFramesTotal() const {
    // There is no count to give without a replay, so callers have to test isReplayActive() first.
    // Pausing and resuming ignore such a call instead.
    if (!isReplayActive())
        throw platform::IllegalOperationError("Error: No recording active!");
    return player_->length();
}

int ParkingSession::replayFramesLeft() const {
    if (!isReplayActive())
        throw platform::IllegalOperationError("Error: No recording active!");
    return player_->framesLeft();
}

void ParkingSession::rememberSetUp() {
    // The vehicle's properties are cloned because the session's own are about to be overwritten by
    // the recorded ones.
    setUpBeforeReplay_ = SetUp{
        tractorProperties_.clone(),
        trailerProperties_.clone(),
        vehicleProperties_->limits(),
        scenario(),
        {scenario()->name(), platform::toInt(farWallDistance()), parkingSpaceWidth(), obstacleTrailerBooleanArray()}};
}

void ParkingSession::restoreSetUp() {
    // Needs a preceding rememberSetUp(). The exchange empties the member, so each remembered
    // set-up is restored once.
    const SetUp setUp = *std::exchange(setUpBeforeReplay_, std::nullopt);
    loadVehicle(setUp.tractor, setUp.trailer);
    vehicleProperties_->setLimits(setUp.limits);
    // The scenario goes in first, then its measurements, and the trailers' flags last, since they
    // apply to the row of the lot that is then in place.
    setScenario(setUp.scenario);
    setParkingSpaceWidth(setUp.lot.parkingSpaceWidth);
    setFarWallDistance(setUp.lot.farWallDistance);
    layout_.row()->setBooleanArray(*setUp.lot.selectedObstacleTrailers);
}

void ParkingSession::applyReplayLot(const SerializableRecording& record) {
    // The clone takes the recorded position of the leftmost space, which would otherwise change
    // the scenario that later drives share.
    const std::shared_ptr<IParkingScenario> lot = Scenarios::getScenario(record.lotSettings.scenarioName)->clone();
    // NaN means that the record holds no such position, and the scenario's own is kept.
    if (!std::isnan(record.leftmostSpaceX))
        lot->setLeftmostSpaceX(record.leftmostSpaceX);
    setScenario(lot);
    // The layout method is chosen before the width and the flags are applied, so that they take
    // effect under the method that the record expects.
    layout_.row()->setUseOldLayoutMethod(record.isOutdatedFormat());
    setParkingSpaceWidth(record.lotSettings.parkingSpaceWidth);
    setFarWallDistance(record.lotSettings.farWallDistance);
    if (record.lotSettings.selectedObstacleTrailers)
        layout_.row()->setBooleanArray(*record.lotSettings.selectedObstacleTrailers);
}

void ParkingSession::placeAtReplayStart() {
    tractor_->setX(replay_->tractorX);
    if (!std::isnan(replay_->rightWallX)) {
        layout_.rightWall().setX(replay_->rightWallX);
        // The colliders are updated to the wall's new place, so that hits agree with what is
        // drawn.
        layout_.updateWallColliders();
    }
    // The tractor's x has changed since reset() placed the pair, so the trailer has to be lined up
    // with it again.
    trailer_->alignToTractor();
    trailer_->reset();
    tractor_->collisionBounds().update(true);
    trailer_->collisionBounds().update(true);
}

void ParkingSession::startPlayer(const SaveData& saveData) {
    player_ = scene::makeOwned<RecordingPlayer>(VehicleRecording::parseRecording(*replay_), *tractor_,
                                                saveData.metadata, *this);
    player_->addEventListener(scene::Event::COMPLETE, this, &ParkingSession::onReplayComplete);
    player_->play();
}

void ParkingSession::warnOfOldFormat() {
    pauseReplay();
    oldFormatAlert_ = CheckboxAlert::show(OLD_FORMAT_MESSAGE, "Old format",
                                          {{"Ok", {this, [this] { onOldFormatConfirmed(); }}}}, "Don't show again");
}

void ParkingSession::onOldFormatConfirmed() {
    if (oldFormatAlert_ && oldFormatAlert_->isChecked())
        ParkingSave::setShowWarningForOutdatedRecordingFormat(false);
    resumeReplay();
}

void ParkingSession::onReplayComplete() {
    // Taken off so that PLAYBACK_FINISHED goes out once for a run; restartReplay() adds it again.
    player_->removeEventListener(scene::Event::COMPLETE, this, &ParkingSession::onReplayComplete);
    dispatchEvent(RecordingEvent::PLAYBACK_FINISHED);
}

bool ParkingSession::onReplayKey(scene::KeyboardEvent& event) {
    if (event.keyCode != platform::Key::Back)
        return false;
    quitReplay();
    return true;
}

void ParkingSession::updateSize(int stageWidth, int stageHeight) {
    // The outlines are off before the layout moves anything and come back by a delayed call, so
    // they stay off for a short while after this method returns.
    setTruckOutlinesEnabled(false);
    layout_.updateSize(stageWidth, stageHeight);
    scene::animationClock().delayCall(RESIZE_GRACE_SECONDS, {this, [this] { setTruckOutlinesEnabled(true); }});
}

void ParkingSession::enableEvents() {
    addEventListener(scene::EnterFrameEvent::ENTER_FRAME, this, &ParkingSession::onFrame);
    if (hasTruck())
        tractor_->enableEvents();
}

void ParkingSession::disableEvents() {
    removeEventListener(scene::EnterFrameEvent::ENTER_FRAME, this, &ParkingSession::onFrame);
    if (hasTruck())
        tractor_->disableEvents();
}

void ParkingSession::buildTruck() {
    tractor_ = addNew<Tractor>(*this, vehicleProperties_, tractorProperties_);
    // The trailer is constructed with a reference to the tractor, so the tractor has to exist
    // first.
    trailer_ = addNew<Trailer>(*this, trailerProperties_, *tractor_);
    tractor_->setScale(Layout::GRAPHICS_SCALE);
    trailer_->setScale(Layout::GRAPHICS_SCALE);
    // The truck may lie over a parked trailer's check box.
    tractor_->setTouchable(false);
    trailer_->setTouchable(false);
    trailer_->enableEvents();
}

void ParkingSession::onVehicleSelected(VehicleSelectedEvent& event) {
    // Both lists are in the same order, so one index picks a tractor together with its trailer.
    loadVehicle(vehicleCollection_.allTractors()[event.selectedIndex],
                vehicleCollection_.allTrailers()[event.selectedIndex]);
}

void ParkingSession::onFrame() {
    if (!hasTruck())
        return;
    // The trailer's own turn in this frame would come after the tests.
    trailer_->follow();
    testCollisions();
    // A replay does not run in the driving state, since loadReplay() leaves that first, so
    // playback needs a test of its own. While a replay is paused, the camera stays where it is.
    if (state_ == ParkingState::DRIVING || (player_ && player_->isPlaying()))
        camera_.follow(tractor_->bounds().united(trailer_->bounds()), stage()->stageWidth());
}

void ParkingSession::testCollisions() {
    if (collisionAmnesty_ > 0) {
        --collisionAmnesty_;
    } else if (layout_.row() && !isBeingSetUp()) {
        if (const auto point = CollisionRules(*tractor_, *trailer_, layout_).apply())
            crashAt(*point);
    }
}

void ParkingSession::crashAt(scene::Point point) {
    bubbleEvent(CollisionEvent::HIT_OBSTACLE, {.pointOfCollision = point});
    // The dot becomes a child of the session, so the point has to be in the session's own
    // coordinates.
    collisionDot_->setPosition(point);
    addChild(collisionDot_);
    tractor_->stop();
    stopRecording();
    // With the frame events off, the same hit is not reported again in the next frame. reset()
    // turns them back on.
    disableEvents();
}

void ParkingSession::onDispose() {
    // The player refers to the tractor and to this session, so it is stopped and released before
    // the base class disposes of anything.
    if (player_)
        player_->stop(true);
    player_.reset();
    EventSprite::onDispose();
}

void ParkingSession::setShowCheckboxes(bool show) {
    if (layout_.row())
        layout_.row()->setShowCheckboxes(show);
}

void ParkingSession::setTruckOutlinesEnabled(bool enabled) {
    // A resize can arrive before the first vehicle is loaded.
    if (!hasTruck())
        return;
    tractor_->collisionBounds().setEnabled(enabled);
    trailer_->collisionBounds().setEnabled(enabled);
}

} // namespace haulcraft::parking
