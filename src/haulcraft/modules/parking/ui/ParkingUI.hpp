#pragma once

#include "haulcraft/modules/parking/ui/input/VehicleController.hpp"
#include "quillon/ui/Menu.hpp"
#include "scene/KeyboardEvent.hpp"

namespace toolkit {
class Button;
class Header;
class Label;
class ToggleButton;
} // namespace toolkit

namespace haulcraft::parking {

class CollisionNotice;
class LessonMetadataLoader;
class ReplayKeyboardController;
class LotSettingsPanel;
class ParkingSession;
class SettingsPanelBase;
class TruckSettingsPanel;
class VehicleCollection;
struct SettingsChangedEvent;

/// The parking screen, laid over the driving scene: the header and the settings panels in SETUP, the buttons of a
/// drive in DRIVING. It sends "close" for Home and "pressedInfo" for Info; "pressedSettings" bubbles through it.
class ParkingUI final : public quillon::Menu, public IToggleableGameState {
public:
    static constexpr int VIBRATION_MS = 100;

    /// Registers itself, the truck panel and the lot panel with the state controller.
    ParkingUI(ParkingSession& session, ParkingStateController& stateController, VehicleCollection& catalogue,
              const VehicleControllers& controllers);

    void setState(ParkingState state) override;

    const VehicleControllers& controllers() const { return controllers_; }
    /// The lessons, read while the screen is built.
    const LessonMetadataLoader& lessonLoader() const { return *lessonLoader_; }

    void show() override;
    /// An open panel goes too, and comes back with `show()`.
    void hide() override;
    void enableEvents() override;
    void disableEvents() override;
    /// Sizes the driving scene too.
    void updateSize(int stageWidth, int stageHeight) override;

private:
    void buildHeader();
    void buildDriveButtons();
    void buildSubtitle();
    void buildPanels(VehicleCollection& catalogue);
    void listenToControllers();
    void setEventsOn(bool on);
    void onFirstAddedToStage();

    void changeToDrivingView();
    void changeToSetupView();
    void toggleState() { stateController_.toggleState(); }
    void onStartedInput(scene::Event& event);
    void onTopSpeed(SettingsChangedEvent& event);
    void showCollisionNotice();
    /// The replay keys stand in for the driving controllers while a replay is loaded.
    void onPlaybackStarted();
    void onReplayClosed();
    void loadLessons();

    /// Shows that panel alone; null closes both.
    void openPanel(SettingsPanelBase* panel);
    void closePanels() { openPanel(nullptr); }
    void toggleTruckSettingsPanel();
    void toggleLotSettingsPanel();
    void updateSubtitle();
    void updateSubtitlePosition(double stageWidth);
    void onPressHome() { dispatchEvent(scene::Event::CLOSE); }
    void onPressInfo();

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
    scene::Owned<LessonMetadataLoader> lessonLoader_;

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
};

} // namespace haulcraft::parking
