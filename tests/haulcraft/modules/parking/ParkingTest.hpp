#pragma once

#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"
#include "haulcraft/modules/parking/ui/controls/CollisionNotice.hpp"
#include "haulcraft/modules/parking/ui/panels/LotSettingsPanel.hpp"
#include "support/AppTest.hpp"
#include "toolkit/PickerList.hpp"

namespace haulcraft::parking {

/// A test that plays the user of the parking module, beginning with `openParking()`.
class ParkingTest : public support::AppTest {
protected:
    /// A screen whose stage is 1024 by 600.
    static driver::Options designScreen() { return {.screen = platform::Screen::withDiagonal(1024, 600, 10)}; }

    void openParking(const driver::Options& options = designScreen()) {
        start(options);
        enterParking();
    }

    void enterParking() {
        press(Key::P);
        ASSERT_TRUE(stepUntil([&] { return shows("Dockhand"); }));
        // Past the moment after a layout in which the truck cannot collide.
        wait(0.1);
    }

    void chooseLot(std::string_view name) {
        const auto& lots = Scenarios::getAllScenarios();
        press(Key::O);
        get<LotSettingsPanel>().picker().setSelectedIndex(
            static_cast<int>(std::ranges::find(lots, name, &IParkingScenario::name) - lots.begin()));
        press(Key::O);
    }

    /// Switches to DRIVING without moving or steering the truck.
    void startDrive() { press(Key::Up); }

    /// Holds keys down, as the keyboard's repeat does, until the condition holds.
    bool driveUntil(std::initializer_list<Key> keys, const std::function<bool()>& condition, int maxFrames = 3000) {
        for (const Key key : keys)
            keyDown(key);
        keyDown(*std::rbegin(keys));
        const bool reached = stepUntil(condition, maxFrames);
        for (const Key key : keys)
            keyUp(key);
        return reached;
    }

    /// Puts the rig, straight and with its nose to the left, with the tractor at that point of the scene.
    void placeTruck(scene::Point point) {
        tractor().setPosition(point);
        trailer().alignToTractor();
        trailer().reset();
    }

    bool hasCrashed() const { return get<CollisionNotice>().numChildren() > 0; }

    ParkingSession& session() const { return get<ParkingSession>(); }
    const ParkingSessionLayout& layout() const { return session().layout(); }
    Tractor& tractor() const { return session().tractor(); }
    Trailer& trailer() const { return session().trailer(); }
    ObstacleTrailer& parked(int index) const { return *layout().row()->obstacleTrailers().at(index); }
};

} // namespace haulcraft::parking
