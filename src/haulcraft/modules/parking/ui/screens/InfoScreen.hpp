/*
 * Gives the shared info sheet the parking title and, as its mobile text, the parking text from
 * AboutLoader; InfoScreenBase does the rest.
 */
#pragma once

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/shared/AboutLoader.hpp"
#include "haulcraft/shared/screens/InfoScreenBase.hpp"

namespace haulcraft::parking {

/// The sheet that explains the parking simulator.
class InfoScreen final : public InfoScreenBase {
public:
    InfoScreen() : InfoScreenBase(ParkingConstants::TITLE) {}

private:
    void initMobileText() override { setBodyText(AboutLoader::instance().parkingMobile()); }
};

} // namespace haulcraft::parking
