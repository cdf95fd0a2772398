#pragma once

#include "haulcraft/modules/Module.hpp"
#include "haulcraft/modules/parking/ui/input/VehicleController.hpp"

namespace haulcraft::parking {

class ParkingMenuController;
class ParkingSession;
class ParkingUI;
class ScenarioLoader;
class VehicleCollection;

/// The parking simulator. It reads the lots and then the tractors, builds the driving scene and its screen, and swaps
/// them for the tractor editor or the information sheet on request. It can be closed at any point of that.
class ParkingModule final : public Module {
public:
    explicit ParkingModule(scene::Sprite& parent);
    ~ParkingModule() override;

private:
    void initialize() override;
    void onScenariosRead();
    void buildGame();
    void loadFirstVehicle();
    void startGame();

    void showTractorSetup();
    void onPressInfo();
    void showAboutScreen();
    void suspendControllers();
    void returnToGame();
    void listenForInfo();

    void onDispose() override;

    scene::Owned<ScenarioLoader> scenarioLoader_;
    scene::Owned<VehicleCollection> vehicleCollection_;
    scene::Owned<ParkingMenuController> menuController_;
    ParkingStateController gameStateController_;
    VehicleControllers vehicleControllers_;
    std::shared_ptr<ParkingSession> gameSession_;
    std::shared_ptr<ParkingUI> gameUI_;
};

} // namespace haulcraft::parking
