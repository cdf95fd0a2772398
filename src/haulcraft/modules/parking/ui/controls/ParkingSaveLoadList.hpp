#pragma once

#include "haulcraft/shared/controls/SaveLoadList.hpp"

namespace haulcraft::parking {

/// The pop-up list of replay slots and lessons. I tells of the selected row as its Info button does. A touch outside
/// closes it only while its rows answer touches and no information sheet is open.
class ParkingSaveLoadList final : public SaveLoadList {
public:
    ParkingSaveLoadList();

protected:
    bool onKeyDown(scene::KeyboardEvent& event) override;
    void onTouchStage(const scene::TouchEvent& event) override;
};

} // namespace haulcraft::parking
