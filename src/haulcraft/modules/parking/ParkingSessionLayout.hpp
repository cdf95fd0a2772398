#pragma once

#include "haulcraft/modules/parking/interfaces/IParkingScenario.hpp"
#include "haulcraft/modules/parking/obstacles/ObstacleTrailerCollection.hpp"
#include "haulcraft/modules/parking/obstacles/ObstacleWall.hpp"
#include "haulcraft/modules/parking/obstacles/TickMarks.hpp"

namespace haulcraft::parking {

class ParkingSession;

/// The geometry of the driving scene: its walls, its row of parked trailers, the scale at which it fits the stage, and
/// where the truck starts. Saved drives rely on every offset here.
class ParkingSessionLayout {
public:
    /// Body units to the foot in which the vehicles are drawn, and their scale in the scene.
    static constexpr double UNIT_SCALE = 10;
    static constexpr double GRAPHICS_SCALE = 0.5;

    static constexpr double feetToUnits(double feet) { return feet * GRAPHICS_SCALE * UNIT_SCALE; }

    /// Puts the walls and their ticks into the scene. The hint is kept beside the truck's start.
    ParkingSessionLayout(ParkingSession& session, scene::DisplayObject& startHint);

    /// Both are null until the first `setScenario`.
    const ScenarioPtr& scenario() const { return scenario_; }
    ObstacleTrailerCollection* row() const { return row_.get(); }
    /// Builds that lot's row in place of the old one.
    void setScenario(ScenarioPtr scenario);

    /// The maneuvering space in feet.
    double farWallDistance() const { return farWallDistance_; }
    void setFarWallDistance(double feet);

    void updateSize(int stageWidth, int stageHeight);
    /// Scales the scene so that the lot fits the stage's height, and centres it there.
    void resetDrawScale();
    double lastCalculatedScale() const { return lastCalculatedScale_; }
    void updateWallColliders();
    /// After the camera has stretched the walls, their ticks reach across them again, as far apart as before.
    void refitTickMarks();

    /// Put the truck, which lies with its nose to the left, at its start.
    void resetTractorX();
    void resetTractorY();
    scene::Point tractorStart() const { return tractorStart_; }

    ObstacleWall& topWall() const { return *topWall_; }
    ObstacleWall& leftWall() const { return *leftWall_; }
    ObstacleWall& bottomWall() const { return *bottomWall_; }
    /// The two transparent walls, beyond the edges of the screen, that keep the truck near the lot.
    ObstacleWall& farLeftWall() const { return *farLeftWall_; }
    ObstacleWall& rightWall() const { return *rightWall_; }

private:
    void makeWalls();
    void makeTickMarks();
    void applyScale();
    void resizeObstacleTrailers();
    void realignWalls();
    void alignRow();
    void realignTickMarks();
    bool isLot(ParkingScenarioType type) const { return scenario_ && scenario_->scenarioType() == type; }
    double visibleWidth() const;
    int lotBottomOnStage() const;

    ParkingSession& session_;
    scene::DisplayObject& startHint_;
    scene::Size stageSize_;
    ScenarioPtr scenario_;
    std::unique_ptr<ObstacleTrailerCollection> row_;
    double farWallDistance_ = 0;
    double lastCalculatedScale_ = 1;
    scene::Point tractorStart_;

    std::shared_ptr<ObstacleWall> topWall_;
    std::shared_ptr<ObstacleWall> leftWall_;
    std::shared_ptr<ObstacleWall> farLeftWall_;
    std::shared_ptr<ObstacleWall> bottomWall_;
    std::shared_ptr<ObstacleWall> rightWall_;
    std::shared_ptr<scene::Quad> parallelParkingStripe_;
    std::shared_ptr<TickMarks> topTicks_;
    std::shared_ptr<TickMarks> leftTicks_;
    std::shared_ptr<TickMarks> bottomTicks_;
};

} // namespace haulcraft::parking
