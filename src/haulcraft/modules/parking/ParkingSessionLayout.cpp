/*
 * Lays out the lot in scene units and fits it to the stage. Once a row exists, a new lot, wall
 * distance or stage size leads to the same pass: the bottom wall is placed, the row is set by it,
 * the lot's depth gives the scale, and the scale gives the width that the walls must span. That
 * scale is kept on the session itself and read back from there. The truck's start comes last,
 * because it depends on the visible width and the row.
 */
#include "haulcraft/modules/parking/ParkingSessionLayout.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "platform/Numbers.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::parking {
namespace {

// Scene units, 5 to the foot, so `feet(2)` is 10.
constexpr auto feet = ParkingSessionLayout::feetToUnits;

constexpr double WALL_THICKNESS = feet(2);
constexpr double BOTTOM_WALL_THICKNESS = feet(7);
constexpr double WALL_ALPHA = 0.5;
constexpr double STOP_WALL_DISTANCE = feet(30);

/// On both sides of the parallel row: to the wall below it, and to the lane stripe above it.
constexpr double PARALLEL_ROW_GAP = feet(2);
/// The parallel lot is shallow but long, so it is drawn smaller than its depth would allow.
constexpr double PARALLEL_SCALE_REDUCTION = 0.3;

constexpr double START_GAP_TO_RIGHT_EDGE = feet(4);
constexpr double START_GAP_TO_ROW = feet(5);
constexpr double START_GAP_TO_BOTTOM_WALL = feet(6);

/// The start hint stands this far left of the tractor, and this share of its width above it.
constexpr double HINT_SHIFT = 20;
constexpr double HINT_RISE = 0.6;

} // namespace

// The walls come first, because each set of ticks is built on its wall.
ParkingSessionLayout::ParkingSessionLayout(ParkingSession& session, scene::DisplayObject& startHint)
    : session_(session), startHint_(startHint), stageSize_(scene::mainStage().area().size()) {
    makeWalls();
    makeTickMarks();
}

// The lot must not be null. Visibility is settled before `realignWalls`, which picks the left
// collider and shows the ticks by it. The truck stays where it is until its start is reset.
void ParkingSessionLayout::setScenario(ScenarioPtr scenario) {
    scenario_ = std::move(scenario);
    row_ = scenario_->getObstacleTrailerCollection(session_);
    row_->makeTrailers(feet(1));
    resizeObstacleTrailers();
    topWall_->setVisible(scenario_->hasTopWall());
    leftWall_->setVisible(scenario_->hasLeftWall());
    bottomWall_->setVisible(scenario_->hasBottomWall());
    parallelParkingStripe_->setVisible(isLot(ParkingScenarioType::PARALLEL));
    realignWalls();
}

// Before the first lot the distance is only stored, and `setScenario` applies it. `applyScale`
// resets the start only during set-up, so the truck's y is reset here for the other states too.
void ParkingSessionLayout::setFarWallDistance(double feet) {
    farWallDistance_ = feet;
    applyScale();
    if (session_.hasTruck())
        resetTractorY();
}

void ParkingSessionLayout::updateSize(int stageWidth, int stageHeight) {
    stageSize_ = {double(stageWidth), double(stageHeight)};
    applyScale();
}

void ParkingSessionLayout::resetDrawScale() {
    // With y at 0, `lotBottomOnStage` gives the lot's depth alone, without the last centring
    // offset.
    session_.setY(0);
    // Multiplying by the current scale cancels the one inside the measured depth. A lot 600 units
    // deep on a stage 480 high gets 0.8 whatever the scale was; a parallel lot then drops to 0.5,
    // covers 300 and is moved down by 90.
    double scale = std::min(stageSize_.height / lotBottomOnStage() * session_.scaleX(), 1.0);
    if (isLot(ParkingScenarioType::PARALLEL))
        scale -= PARALLEL_SCALE_REDUCTION;
    session_.setScale(scale);
    session_.setY(platform::roundHalfUp(std::max(0.0, stageSize_.height - lotBottomOnStage()) / 2));
    for (const auto& wall : {farLeftWall_, leftWall_, rightWall_})
        wall->setHeight(bottomWall_->y());
    // The camera zooms back in no further than this.
    lastCalculatedScale_ = scale;
}

void ParkingSessionLayout::updateWallColliders() {
    // The far left wall stands in only where the lot has no visible left wall.
    for (const auto& wall : {leftWall_->visible() ? leftWall_ : farLeftWall_, topWall_, bottomWall_, rightWall_})
        wall->collisionBounds().update(true);
}

void ParkingSessionLayout::resetTractorX() {
    Tractor& tractor = session_.tractor();
    Trailer& trailer = session_.trailer();
    // Aligned to a tractor at 0, the trailer's right edge tells how far the truck reaches behind
    // it. If that is 300 and 1000 units are visible, the tractor starts at 1000 - 20 - 300 = 680.
    tractor.setX(0);
    trailer.alignToTractor();
    tractor.setX(visibleWidth() - START_GAP_TO_RIGHT_EDGE - trailer.bounds().right());
    trailer.alignToTractor();
    tractorStart_.x = tractor.x();
    startHint_.setX(tractor.x() - HINT_SHIFT);
}

void ParkingSessionLayout::resetTractorY() {
    Tractor& tractor = session_.tractor();
    // Measured at the origin, so that where the last drive ended does not show in the rounding.
    tractor.setY(0);
    const double across = tractor.height();
    // A pull-through row lies midway up the lot, so there the truck starts by the bottom wall
    // instead, as it does without a row.
    const bool besideRow = row_ && !row_->obstacleTrailers().empty() && !isLot(ParkingScenarioType::PULL_THROUGH);
    const double lowerSide = besideRow ? row_->obstacleTrailers().front()->bounds().y - START_GAP_TO_ROW
                                       : bottomWall_->y() - START_GAP_TO_BOTTOM_WALL;
    // The start is the tractor's centre line: with the row's top at 400 and a tractor 40 high, the
    // lower side is at 375 and y is 355.
    tractorStart_.y = lowerSide - across / 2;
    tractor.setY(tractorStart_.y);
    session_.trailer().setY(tractorStart_.y);
    startHint_.setY(tractorStart_.y - HINT_RISE * across);
}

void ParkingSessionLayout::makeWalls() {
    // These sizes are provisional, since `realignWalls` fits the walls to the lot. Zero alpha
    // hides a wall but leaves its collider in use.
    const auto addWall = [&](double width, double height, double alpha) {
        auto wall = session_.addNew<ObstacleWall>(session_, width, height);
        wall->setAlpha(alpha);
        return wall;
    };
    topWall_ = addWall(stageSize_.width, WALL_THICKNESS, WALL_ALPHA);
    leftWall_ = addWall(WALL_THICKNESS, stageSize_.height, WALL_ALPHA);
    farLeftWall_ = addWall(WALL_THICKNESS, stageSize_.height, 0);
    bottomWall_ = addWall(stageSize_.width, BOTTOM_WALL_THICKNESS, WALL_ALPHA);
    session_.setChildIndex(*bottomWall_, 0);
    rightWall_ = addWall(WALL_THICKNESS, stageSize_.height, 0);
    parallelParkingStripe_ = session_.addNew<scene::Quad>(stageSize_.width, ParkingConstants::PARKING_LINE_WIDTH,
                                                          ParkingConstants::PARKING_LINE_COLOR);
    parallelParkingStripe_->setVisible(false);
}

void ParkingSessionLayout::makeTickMarks() {
    topTicks_ = session_.addNew<TickMarks>(*topWall_);
    leftTicks_ = session_.addNew<TickMarks>(*leftWall_);
    bottomTicks_ = session_.addNew<TickMarks>(*bottomWall_);
}

void ParkingSessionLayout::applyScale() {
    // Walls and scale cannot be fitted without a row to align.
    if (!row_)
        return;
    if (session_.hasTruck())
        session_.trailer().applyProperties(session_.trailerProperties());
    resizeObstacleTrailers();
    realignWalls();
    // A resize during a drive or a replay must not put the truck back at its start.
    if (session_.hasTruck() && session_.isBeingSetUp()) {
        resetTractorX();
        resetTractorY();
    }
}

void ParkingSessionLayout::resizeObstacleTrailers() {
    row_->resizeTrailers(feet(1));
    row_->setSpaceWidth(row_->spaceWidth());
}

// The order matters: the row and the scale need the bottom wall's new place, the widths need the
// new scale, and the colliders need the final geometry.
void ParkingSessionLayout::realignWalls() {
    topWall_->setPosition(0, 0);
    bottomWall_->setPosition(0, feet(farWallDistance_));
    alignRow();
    resetDrawScale();
    topWall_->setWidth(visibleWidth());
    bottomWall_->setWidth(visibleWidth());
    parallelParkingStripe_->setWidth(isLot(ParkingScenarioType::PARALLEL) ? visibleWidth() : stageSize_.width);
    // At 1250 visible units this wall stands at 1400, so the truck can back out of view before it
    // hits it.
    rightWall_->setX(visibleWidth() + STOP_WALL_DISTANCE);
    farLeftWall_->setX(-STOP_WALL_DISTANCE);
    row_->forceUpdateCollisionBounds();
    updateWallColliders();
    realignTickMarks();
}

void ParkingSessionLayout::alignRow() {
    const double wallY = bottomWall_->y();
    switch (scenario_->scenarioType()) {
    case ParkingScenarioType::BACK_IN:
        return row_->alignTrailers(platform::toInt(wallY));
    case ParkingScenarioType::PULL_THROUGH:
        return row_->alignTrailers(platform::toInt((wallY - WALL_THICKNESS) / 2));
    case ParkingScenarioType::PARALLEL:
        // The row is moved first, because the stripe is placed from its new top edge.
        row_->alignTrailers(platform::toInt(wallY - PARALLEL_ROW_GAP));
        return parallelParkingStripe_->setY(row_->obstacleTrailers().front()->bounds().y - PARALLEL_ROW_GAP -
                                            ParkingConstants::PARKING_LINE_WIDTH);
    }
}

void ParkingSessionLayout::realignTickMarks() {
    const auto realign = [](TickMarks& ticks, bool shown, double distance) {
        ticks.setVisible(shown);
        ticks.update(distance);
    };
    constexpr double DISTANCE = feet(ParkingConstants::TICK_DISTANCE);
    realign(*topTicks_, topWall_->visible(), DISTANCE);
    realign(*leftTicks_, leftWall_->visible(), DISTANCE);
    realign(*bottomTicks_, bottomWall_->visible() && isLot(ParkingScenarioType::PULL_THROUGH),
            DISTANCE * session_.scaleX());
}

void ParkingSessionLayout::refitTickMarks() {
    for (const auto& ticks : {topTicks_, leftTicks_, bottomTicks_})
        ticks->refit();
}

double ParkingSessionLayout::visibleWidth() const {
    // In scene units: a stage 1000 wide at scale 0.8 shows 1250.
    return stageSize_.width / session_.scaleX();
}

int ParkingSessionLayout::lotBottomOnStage() const {
    // A lot that has just been fitted ends on the stage's edge, whichever way the product is rounded.
    constexpr double TOLERANCE = 1e-6;
    return platform::toInt(session_.y() + bottomWall_->bounds().bottom() * session_.scaleY() + TOLERANCE);
}

} // namespace haulcraft::parking
