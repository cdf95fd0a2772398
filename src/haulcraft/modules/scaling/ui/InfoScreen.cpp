/*
 * Passes the scaling title and its button options to the shared info screen, and supplies the
 * mobile text from the about loader.
 */
#include "haulcraft/modules/scaling/ui/InfoScreen.hpp"

#include "haulcraft/modules/scaling/ScalingConstants.hpp"
#include "haulcraft/shared/AboutLoader.hpp"

namespace haulcraft::scaling {

InfoScreen::InfoScreen()
    : InfoScreenBase(ScalingConstants::TITLE, {.showOkButton = true, .closeOnTouchAnything = false}) {}

void InfoScreen::initMobileText() {
    displayText(AboutLoader::instance().scalingMobile());
}

} // namespace haulcraft::scaling
