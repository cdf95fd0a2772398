#include "haulcraft/modules/parking/ParkingSession.hpp"

#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/events/CollisionEvent.hpp"
#include "haulcraft/modules/parking/events/VehicleSelectedEvent.hpp"
#include "haulcraft/modules/parking/physics/CollisionRules.hpp"
#include "haulcraft/modules/parking/ui/controls/ArrowKeyDiagram.hpp"
#include "haulcraft/modules/parking/vehicle/Kinematics.hpp"
#include "haulcraft/modules/parking/vehicle/VehicleCollection.hpp"
#include "haulcraft/shared/AppConstants.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::parking {
namespace {

using Layout = ParkingSessionLayout;

constexpr MotionLimits MOTION{.steeringIncrement = 0.01, .acceleration = 0.015 * Layout::GRAPHICS_SCALE};
constexpr double START_ROTATION = -QUARTER_TURN;
constexpr double COLLISION_DOT_ALPHA = 0.85;
/// How long after a resize the cab and the trailer cannot collide.
constexpr double RESIZE_GRACE_SECONDS = 0.04;

} // namespace

ParkingSession::ParkingSession(VehicleCollection& vehicleCollection)
    : vehicleCollection_(vehicleCollection),
      arrowKeyDiagram_(addNew<ArrowKeyDiagram>()),
      layout_(*this, *arrowKeyDiagram_),
      collisionDot_(scene::make<TopViewImage>("CollisionDot", COLLISION_DOT_ALPHA)),
      vehicleProperties_(scene::make<VehicleProperties>(MOTION)) {
    setSmoothMotion(true);
    arrowKeyDiagram_->hide();
    collisionDot_->alignPivot();
    setSpeedLevel(ParkingSave::topSpeed());
    vehicleCollection.addEventListener(VehicleSelectedEvent::VEHICLE_SELECTED, this,
                                       &ParkingSession::onVehicleSelected);
}

void ParkingSession::loadVehicle(const TractorProperties& tractorProperties,
                                 const TrailerProperties& trailerProperties) {
    tractorProperties_ = tractorProperties;
    trailerProperties_ = trailerProperties;
    tractorProperties_.unitScale = trailerProperties_.unitScale = Layout::UNIT_SCALE;
    if (!hasTruck())
        buildTruck();
    refreshProperties();
    reset();
}

void ParkingSession::refreshProperties() {
    tractor_->applyProperties(tractorProperties_);
    trailer_->applyProperties(trailerProperties_);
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

    collisionAmnesty_ = ParkingConstants::COLLISION_AMNESTY_DURATION;
    collisionDot_->removeFromParent();
    enableEvents();
    if (AppConstants::isWeb())
        arrowKeyDiagram_->show();
    addChild(tractor_);
    addChild(trailer_);
    tractor_->collisionBounds().update(true);
    trailer_->collisionBounds().update(true);
}

void ParkingSession::setSpeedLevel(int level) {
    vehicleProperties_->setMaxSpeed(level * ParkingConstants::SPEED_SHARE_PER_LEVEL * MAX_SPEED);
}

void ParkingSession::setState(ParkingState state) {
    state_ = state;
    if (state == ParkingState::SETUP) {
        stopRecording();
        layout_.resetDrawScale();
        reset();
    } else {
        reset();
        arrowKeyDiagram_->hide();
        tractor_->resetRecording();
        tractor_->startRecording();
    }
    setShowCheckboxes(state == ParkingState::SETUP);
}

scene::Point ParkingSession::getWorldPositionFromScreenPosition(scene::Point point) const {
    const scene::Point units = globalToLocal(point) - worldOrigin();
    return {units.x / Layout::feetToUnits(1), units.y / Layout::feetToUnits(1)};
}

scene::Point ParkingSession::getScreenPositionFromWorldPosition(scene::Point point) const {
    return localToGlobal(point * Layout::feetToUnits(1) + worldOrigin());
}

void ParkingSession::updateSize(int stageWidth, int stageHeight) {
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
    trailer_ = addNew<Trailer>(*this, trailerProperties_, *tractor_);
    tractor_->setScale(Layout::GRAPHICS_SCALE);
    trailer_->setScale(Layout::GRAPHICS_SCALE);
    // The truck may lie over a parked trailer's check box.
    tractor_->setTouchable(false);
    trailer_->setTouchable(false);
    trailer_->enableEvents();
}

void ParkingSession::onVehicleSelected(VehicleSelectedEvent& event) {
    loadVehicle(vehicleCollection_.allTractors()[event.selectedIndex],
                vehicleCollection_.allTrailers()[event.selectedIndex]);
}

void ParkingSession::onFrame() {
    if (!hasTruck())
        return;
    // The trailer's own turn in this frame would come after the tests.
    trailer_->follow();
    testCollisions();
    if (!isBeingSetUp())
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
    collisionDot_->setPosition(point);
    addChild(collisionDot_);
    tractor_->stop();
    stopRecording();
    disableEvents();
}

void ParkingSession::setShowCheckboxes(bool show) {
    if (layout_.row())
        layout_.row()->setShowCheckboxes(show);
}

void ParkingSession::setTruckOutlinesEnabled(bool enabled) {
    if (!hasTruck())
        return;
    tractor_->collisionBounds().setEnabled(enabled);
    trailer_->collisionBounds().setEnabled(enabled);
}

} // namespace haulcraft::parking
