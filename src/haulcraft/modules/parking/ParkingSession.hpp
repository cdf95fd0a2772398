#pragma once

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/modules/parking/ParkingSessionLayout.hpp"
#include "haulcraft/modules/parking/SessionCamera.hpp"
#include "haulcraft/modules/parking/interfaces/IToggleableGameState.hpp"
#include "haulcraft/modules/parking/recording/RecordingPlayer.hpp"
#include "haulcraft/modules/parking/recording/SaveData.hpp"
#include "haulcraft/modules/parking/vehicle/Trailer.hpp"

namespace haulcraft {
class CheckboxAlert;
}

namespace haulcraft::parking {

class ArrowKeyDiagram;
class ParkingStateController;
class VehicleCollection;
struct VehicleSelectedEvent;

/// The driving scene: the lot and the truck seen from above, with the collision tests and the camera of every frame.
/// It measures in scene units, 5 to the foot, and sends the bubbling `CollisionEvent::HIT_OBSTACLE`.
///
/// It also plays saved drives and lessons back in their own lot and truck, sending `RecordingEvent`s, and gives the
/// user's set-up back when the replay is closed. The state stays SETUP throughout a replay.
class ParkingSession final : public quillon::EventSprite, public IToggleableGameState {
public:
    /// The base speed in scene units per frame.
    static constexpr double MAX_SPEED = ParkingSessionLayout::feetToUnits(ParkingConstants::MAX_SPEED);

    /// The session loads whichever truck the catalogue announces. It ends a drive through the state controller.
    ParkingSession(VehicleCollection& vehicleCollection, ParkingStateController& stateController);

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

    ParkingState state() const { return state_; }
    void setState(ParkingState state) override;
    /// Whether the truck stands at its start while the lot is arranged, with nothing to test or follow.
    bool isBeingSetUp() const { return state_ == ParkingState::SETUP && !isReplayActive(); }

    /// The drive since the last switch to DRIVING; null before the first.
    VehicleRecording* getLastRecording() const { return tractor_->recording(); }
    void stopRecording() { tractor_->stopRecording(); }
    /// The last drive as a record of the lot and truck it was driven in, unnamed; null before the first drive.
    /// Stops its recording.
    std::shared_ptr<SerializableRecording> serializeLastDrive();

    double graphicsScale() const { return ParkingSessionLayout::GRAPHICS_SCALE; }
    double tractorStartX() const { return layout_.tractorStart().x; }
    double tractorStartY() const { return layout_.tractorStart().y; }

    /// Ends a drive under way, remembers the user's set-up and plays the row's record; a lesson shows its sheet
    /// first. A row without a record, or whose lot is unknown, changes nothing and gives false.
    bool loadReplay(const SaveData& saveData);
    /// From its first frame, without the lesson's sheet.
    void restartReplay();
    void pauseReplay();
    /// A finished replay stays finished.
    void resumeReplay();
    /// Gives the user's set-up back. Unless forced, only a replay that has no frames left.
    void quitReplay(bool force = true);
    bool isReplayActive() const { return player_ != nullptr; }
    bool isReplayPaused() const { return isReplayActive() && !player_->isPlaying(); }
    /// Both throw `IllegalOperationError` while no replay is loaded.
    int replayFramesTotal() const;
    int replayFramesLeft() const;
    /// Null while no replay is loaded.
    RecordingPlayer* player() const { return player_.get(); }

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
    void onDispose() override;
    void rememberSetUp();
    void restoreSetUp();
    void applyReplayLot(const SerializableRecording& record);
    void placeAtReplayStart();
    void startPlayer(const SaveData& saveData);
    void warnOfOldFormat();
    void onOldFormatConfirmed();
    void onReplayComplete();
    bool onReplayKey(scene::KeyboardEvent& event);
    scene::Point worldOrigin() const { return {0, layout_.topWall().bounds().bottom()}; }

    /// What a replay replaces, to be given back.
    struct SetUp {
        TractorProperties tractor;
        TrailerProperties trailer;
        MotionLimits limits;
        ScenarioPtr scenario;
        LotSettingsData lot;
    };

    VehicleCollection& vehicleCollection_;
    ParkingStateController& stateController_;
    std::shared_ptr<ArrowKeyDiagram> arrowKeyDiagram_;
    ParkingSessionLayout layout_;
    SessionCamera camera_{*this, layout_};
    std::shared_ptr<scene::Image> collisionDot_;

    std::shared_ptr<VehicleProperties> vehicleProperties_;
    TractorProperties tractorProperties_;
    TrailerProperties trailerProperties_;
    std::shared_ptr<Tractor> tractor_;
    std::shared_ptr<Trailer> trailer_;

    scene::Owned<RecordingPlayer> player_;
    std::shared_ptr<SerializableRecording> replay_;
    std::optional<SetUp> setUpBeforeReplay_;
    scene::WeakRef<CheckboxAlert> oldFormatAlert_;

    ParkingState state_ = ParkingState::SETUP;
    /// Frames left without collision tests.
    int collisionAmnesty_ = 0;
};

} // namespace haulcraft::parking
