#pragma once

#include "haulcraft/shared/screens/InfoScreenBase.hpp"

namespace haulcraft {

/// The About screen of the application as a whole.
class GeneralInfoScreen final : public InfoScreenBase {
public:
    GeneralInfoScreen();

private:
    void initMobileText() override;
};

} // namespace haulcraft
