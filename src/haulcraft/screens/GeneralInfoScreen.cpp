/*
 * Shows the general mobile text, which is empty if its file has not been read.
 */
#include "haulcraft/screens/GeneralInfoScreen.hpp"

#include "haulcraft/shared/AboutLoader.hpp"

namespace haulcraft {

GeneralInfoScreen::GeneralInfoScreen() : InfoScreenBase("Road Mere") {}

void GeneralInfoScreen::initMobileText() {
    displayText(AboutLoader::instance().generalMobile());
}

} // namespace haulcraft
