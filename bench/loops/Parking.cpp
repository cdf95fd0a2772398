/*
 * Tries each lot in the settings panel, counts the obstacle trailers in view, and settles on the
 * fullest with a drive under way. The constructor leaves the Down key held, so later steps keep
 * the truck moving. comeToAZoom then steps until the scale changes and stores the new scale; the
 * caller takes one step itself and asks zoomed whether the scale moved again.
 */
#include "loops/Parking.hpp"

#include "Modules.hpp"
#include "haulcraft/modules/parking/ParkingSessionLayout.hpp"
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"
#include "haulcraft/modules/parking/ui/panels/LotSettingsPanel.hpp"
#include "toolkit/PickerList.hpp"

namespace bench {
namespace {

using driver::Key;
using haulcraft::parking::Scenarios;

/// The pedal is held all the way down; a stop against the wall at the back ends a drive.
constexpr int MOST_FRAMES_TO_A_ZOOM = 3000;
constexpr int FRAMES_OF_A_STOP = 30;

} // namespace

FullestLot::FullestLot() : driver_({.screen = driver::DESKTOP}) {
    open(driver_, PARKING);
    std::size_t fullest = 0;
    for (std::size_t lot = 0; lot < Scenarios::getAllScenarios().size(); ++lot) {
        chooseLot(lot);
        // Strictly more, so a tie keeps the earlier lot: counts of 4, 7 and 7 choose index 1.
        if (const int count = obstaclesInView(); count > obstacles_) {
            obstacles_ = count;
            fullest = lot;
        }
    }
    chooseLot(fullest);
    lotName_ = Scenarios::getAllScenarios().at(fullest)->name();
    driveOff();
}

void FullestLot::chooseLot(std::size_t index) {
    driver_.press(Key::O);
    driver_.get<haulcraft::parking::LotSettingsPanel>().picker().setSelectedIndex(static_cast<int>(index));
    driver_.press(Key::O);
    driver_.wait(0.2);
}

int FullestLot::obstaclesInView() const {
    const scene::Rect stage = driver_.stage().area();
    int count = 0;
    for (const auto& trailer : session().layout().row()->obstacleTrailers())
        count += trailer->visible() && trailer->getBounds(driver_.stage()).intersects(stage) ? 1 : 0;
    return count;
}

void FullestLot::driveOff() {
    // R ends a drive; in the set-up it would open the replay list instead.
    if (session().state() == haulcraft::parking::ParkingState::DRIVING)
        driver_.press(Key::R);
    driver_.keyDown(Key::Down);
}

void FullestLot::comeToAZoom() {
    int stopped = 0;
    for (int frame = 0; frame < MOST_FRAMES_TO_A_ZOOM; ++frame) {
        const double scale = session().scaleX();
        driver_.step();
        if (session().scaleX() != scale) {
            // Stores the scale after the change. If it went from 1 to 0.98 here, a next step to
            // 0.97 counts as zoomed, and one that stays at 0.98 does not.
            scaleBefore_ = session().scaleX();
            return;
        }
        stopped = session().tractor().currentSpeed() == 0 ? stopped + 1 : 0;
        // Equality restarts the drive once per standstill; a moving frame sets the count back to
        // zero.
        if (stopped == FRAMES_OF_A_STOP)
            driveOff();
    }
    throw std::runtime_error("The camera never zoomed");
}

bool FullestLot::zoomed() const {
    return session().scaleX() != scaleBefore_;
}

} // namespace bench
