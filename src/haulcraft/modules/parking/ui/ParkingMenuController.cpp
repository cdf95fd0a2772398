/*
 * Builds each full screen at its first request and returns the same one afterwards. Asking for a
 * screen does not show it; that is left to the caller.
 */
#include "haulcraft/modules/parking/ui/ParkingMenuController.hpp"

#include "haulcraft/modules/parking/ui/screens/InfoScreen.hpp"
#include "haulcraft/modules/parking/ui/screens/TractorSetupScreen.hpp"

namespace haulcraft::parking {

quillon::Menu& ParkingMenuController::tractorSetupScreen() {
    if (!tractorSetupScreen_)
        tractorSetupScreen_ = addHidden(scene::make<TractorSetupScreen>(catalogue_));
    return *tractorSetupScreen_;
}

quillon::Menu& ParkingMenuController::aboutScreen() {
    if (!aboutScreen_)
        aboutScreen_ = addHidden(scene::make<InfoScreen>());
    return *aboutScreen_;
}

quillon::Menu* ParkingMenuController::addHidden(const std::shared_ptr<quillon::Menu>& screen) {
    // The members refer to the screen only weakly, so addMenu has to keep it alive.
    addMenu(screen);
    screen->hide();
    return screen.get();
}

} // namespace haulcraft::parking
