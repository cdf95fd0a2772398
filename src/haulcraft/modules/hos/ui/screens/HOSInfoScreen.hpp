#pragma once

#include "haulcraft/modules/hos/HOSConstants.hpp"
#include "haulcraft/shared/AboutLoader.hpp"
#include "haulcraft/shared/screens/InfoScreenBase.hpp"

namespace haulcraft::hos {

/// Tells how the module's three modes are used.
class HOSInfoScreen final : public InfoScreenBase {
public:
    HOSInfoScreen() : InfoScreenBase(std::string(HOSConstants::TITLE)) {}

private:
    void initMobileText() override { setBodyText(AboutLoader::instance().hosMobile()); }
};

} // namespace haulcraft::hos
