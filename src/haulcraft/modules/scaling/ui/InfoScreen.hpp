#pragma once

#include "haulcraft/shared/screens/InfoScreenBase.hpp"

namespace haulcraft::scaling {

/// What the scaling simulator shows, and its keys.
class InfoScreen final : public InfoScreenBase {
public:
    InfoScreen();

private:
    void initMobileText() override;
};

} // namespace haulcraft::scaling
