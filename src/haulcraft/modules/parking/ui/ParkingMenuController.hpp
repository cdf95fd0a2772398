#pragma once

#include "quillon/ui/MenuController.hpp"

namespace haulcraft::parking {

class VehicleCollection;

/// Holds the parking module's two full screens, each built, hidden, when it is first asked for.
class ParkingMenuController final : public quillon::MenuController {
public:
    ParkingMenuController(scene::Sprite& container, VehicleCollection& catalogue)
        : MenuController(container), catalogue_(catalogue) {}

    quillon::Menu& tractorSetupScreen();
    quillon::Menu& aboutScreen();

private:
    quillon::Menu* addHidden(const std::shared_ptr<quillon::Menu>& screen);

    VehicleCollection& catalogue_;
    scene::WeakRef<quillon::Menu> tractorSetupScreen_;
    scene::WeakRef<quillon::Menu> aboutScreen_;
};

} // namespace haulcraft::parking
