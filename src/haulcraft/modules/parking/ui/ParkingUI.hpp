#pragma once

#include "haulcraft/modules/parking/ui/input/VehicleController.hpp"
#include "quillon/ui/Menu.hpp"
#include "scene/KeyboardEvent.hpp"

namespace toolkit {
class Button;
class Header;
class Label;
class LayoutGroup;
class ToggleButton;
} // namespace toolkit

namespace haulcraft::parking {

class CollisionNotice;
class LessonMetadataLoader;
class ReplayKeyboardController;
class LotSettingsPanel;
class ParkingSession;
class RecordingSaveLoadManager;
class ReplayProgressBar;
class ReplayTimerLabel;
class SettingsPanelBase;
class TruckSettingsPanel;
class VehicleCollection;
struct RecordingEvent;
struct SettingsChangedEvent;

/// The parking screen, laid over the driving scene: the header, the settings panels and the replay lists in SETUP, the
/// buttons of a drive in DRIVING, and the playback controls while the scene replays a drive. It sends "close" for Home
/// and "pressedInfo" for Info; "pressedSettings" bubbles through it.
class ParkingUI final : public quillon::Menu, public IToggleableGameState {
public:
    static constexpr int VIBRATION_MS = 100;

    /// Registers itself, the truck panel and the lot panel with the state controller.
    ParkingUI(ParkingSession& session, ParkingStateController& stateController, VehicleCollection& catalogue,
              const VehicleControllers& controllers);
    ~ParkingUI() override;

    void setState(ParkingState state) override;

    const VehicleControllers& controllers() const { return controllers_; }
    /// The lessons, read while the screen is built.
    /// Needs the lessons file to have been readable.
    const LessonMetadataLoader& lessonLoader() const;

    void show() override;
    /// An open panel goes too, and comes back with `show()`.
    void hide() override;
    void enableEvents() override;
    void disableEvents() override;
    /// Sizes the driving scene too.
    void updateSize(int stageWidth, int stageHeight) override;

    /// Turns the screen into a player of the replay that the scene has begun.
    void onReplayStarted(RecordingEvent& event);
    bool recordingIsPlaying() const { return recordingIsPlaying_; }

private:
    void buildHeader();
    void buildDriveButtons();
    void buildSubtitle();
    void buildPanels(VehicleCollection& catalogue);
    void buildReplayRow();
    void layOutReplayRow(double stageWidth);
    void listenToControllers();
    void setEventsOn(bool on);
    void onFirstAddedToStage();

    void changeToDrivingView();
    void changeToSetupView();
    void toggleState() { stateController_.toggleState(); }
    void onStartedInput(scene::Event& event);
    void onTopSpeed(SettingsChangedEvent& event);
    void showCollisionNotice();
    void onDispose() override;

    void listenToReplay(bool on);
    void onFrameReplay();
    void onPressPauseReplay();
    void onPressStopReplay();
    void onPressRewindReplay();
    void onPlaybackRewound();
    void onPlaybackFinished();
    void onClosedRecording();

    /// Shows that panel alone; null closes both.
    void openPanel(SettingsPanelBase* panel);
    void closePanels() { openPanel(nullptr); }
    void toggleTruckSettingsPanel();
    void toggleLotSettingsPanel();
    void updateSubtitle();
    void updateSubtitlePosition(double stageWidth);
    void onPressHome() { dispatchEvent(scene::Event::CLOSE); }
    void onPressInfo();
    void toggleLoadList();
    void toggleLessonsList();
    void showLoadList();
    void showLessonsList();
    void openTruckPanelFromList();

    bool onKeyDown(scene::KeyboardEvent& event);
    bool onDrivingKey(scene::KeyboardEvent& event);
    bool onSetupKey(scene::KeyboardEvent& event);
    /// Move along the header's row of sheets from the one that is open; false when none is.
    bool walkRight();
    bool walkLeft();

    ParkingSession& session_;
    ParkingStateController& stateController_;
    const VehicleControllers& controllers_;
    scene::Owned<ReplayKeyboardController> replayKeys_;

    std::shared_ptr<toolkit::Header> header_;
    std::shared_ptr<toolkit::Button> btnHome_;
    std::shared_ptr<toolkit::ToggleButton> btnReplays_;
    std::shared_ptr<toolkit::ToggleButton> btnLessons_;
    std::shared_ptr<toolkit::ToggleButton> btnTruck_;
    std::shared_ptr<toolkit::ToggleButton> btnLot_;
    std::shared_ptr<toolkit::ToggleButton> btnInfo_;
    std::shared_ptr<toolkit::Button> btnSaveReplay_;
    std::shared_ptr<toolkit::ToggleButton> btnReset_;
    std::shared_ptr<toolkit::Label> lblSubtitle_;
    std::shared_ptr<toolkit::Label> lblDebug_;
    std::shared_ptr<CollisionNotice> collisionNotice_;
    std::shared_ptr<TruckSettingsPanel> truckSettingsPanel_;
    std::shared_ptr<LotSettingsPanel> lotSettingsPanel_;
    scene::Owned<RecordingSaveLoadManager> saveLoadManager_;

    std::shared_ptr<toolkit::LayoutGroup> lgReplayButtons_;
    std::shared_ptr<toolkit::Button> btnRewindReplay_;
    std::shared_ptr<toolkit::Button> btnStopReplay_;
    /// Selected while the replay is paused.
    std::shared_ptr<toolkit::ToggleButton> btnPauseReplay_;
    /// Only during a replay.
    std::shared_ptr<ReplayProgressBar> pbReplayProgress_;
    /// The time left of a replay, for a screen that shows it; none does.
    std::shared_ptr<ReplayTimerLabel> lblReplayNotice_;
    bool recordingIsPlaying_ = false;
};

} // namespace haulcraft::parking
