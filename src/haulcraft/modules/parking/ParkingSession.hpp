#pragma once

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/modules/parking/ParkingSessionLayout.hpp"
#include "haulcraft/modules/parking/SessionCamera.hpp"
#include "haulcraft/modules/parking/interfaces/IToggleableGameState.hpp"
#include "haulcraft/modules/parking/vehicle/Trailer.hpp"

namespace haulcraft::parking {

class ArrowKeyDiagram;
class VehicleCollection;
struct VehicleSelectedEvent;

/// The driving scene: the lot and the truck seen from above, with the collision tests and the camera of every frame.
/// It measures in scene units, 5 to the foot, and sends the bubbling `CollisionEvent::HIT_OBSTACLE`.
class ParkingSession final : public quillon::EventSprite, public IToggleableGameState {
public:
    /// The base speed in scene units per frame.
    static constexpr double MAX_SPEED = ParkingSessionLayout::feetToUnits(ParkingConstants::MAX_SPEED);

    /// The session loads whichever truck the catalogue announces.
    explicit ParkingSession(VehicleCollection& vehicleCollection);

    /// Builds the truck, or changes it, and puts it at its start.
    void loadVehicle(const TractorProperties& tractorProperties, const TrailerProperties& trailerProperties);
    /// Applies the current properties again, after they were edited.
    void refreshProperties();
    /// Puts the truck at its start, and ends the standstill after a crash.
    void reset();

    bool hasTruck() const { return tractor_ != nullptr; }
    Tractor& tractor() const { return *tractor_; }
    Trailer& trailer() const { return *trailer_; }
    TractorProperties& tractorProperties() { return tractorProperties_; }
    TrailerProperties& trailerProperties() { return trailerProperties_; }
    VehicleProperties& vehicleProperties() const { return *vehicleProperties_; }
    void setSpeedLevel(int level);

    /// Null until a lot has been set; the row's properties need one.
    const ScenarioPtr& scenario() const { return layout_.scenario(); }
    void setScenario(ScenarioPtr scenario) { layout_.setScenario(std::move(scenario)); }
    /// Feet.
    double farWallDistance() const { return layout_.farWallDistance(); }
    void setFarWallDistance(double feet) { layout_.setFarWallDistance(feet); }
    double parkingSpaceWidth() const { return layout_.row()->spaceWidth(); }
    void setParkingSpaceWidth(double feet) { layout_.row()->setSpaceWidth(feet); }
    std::vector<bool> obstacleTrailerBooleanArray() const { return layout_.row()->booleanArray(); }
    const ParkingSessionLayout& layout() const { return layout_; }

    void setState(ParkingState state) override;
    /// Whether the truck stands at its start while the lot is arranged, with nothing to test or follow.
    bool isBeingSetUp() const { return state_ == ParkingState::SETUP; }

    /// The drive since the last switch to DRIVING; null before the first.
    VehicleRecording* getLastRecording() const { return tractor_->recording(); }
    void stopRecording() { tractor_->stopRecording(); }

    /// A world position is in feet, from the scene's left edge and the top wall's lower edge.
    scene::Point getWorldPositionFromScreenPosition(scene::Point point) const;
    scene::Point getScreenPositionFromWorldPosition(scene::Point point) const;

    void updateSize(int stageWidth, int stageHeight);
    void enableEvents() override;
    void disableEvents() override;

private:
    void buildTruck();
    void onVehicleSelected(VehicleSelectedEvent& event);
    void onFrame();
    void testCollisions();
    void crashAt(scene::Point point);
    void setShowCheckboxes(bool show);
    void setTruckOutlinesEnabled(bool enabled);
    scene::Point worldOrigin() const { return {0, layout_.topWall().bounds().bottom()}; }

    VehicleCollection& vehicleCollection_;
    std::shared_ptr<ArrowKeyDiagram> arrowKeyDiagram_;
    ParkingSessionLayout layout_;
    SessionCamera camera_{*this, layout_};
    std::shared_ptr<scene::Image> collisionDot_;

    std::shared_ptr<VehicleProperties> vehicleProperties_;
    TractorProperties tractorProperties_;
    TrailerProperties trailerProperties_;
    std::shared_ptr<Tractor> tractor_;
    std::shared_ptr<Trailer> trailer_;

    ParkingState state_ = ParkingState::SETUP;
    /// Frames left without collision tests.
    int collisionAmnesty_ = 0;
};

} // namespace haulcraft::parking
