#pragma once

#include "scene/TouchEvent.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::parking {

class ParkingSession;

/// While it is visible, shows the place in the lot that the pointer is on, in the feet that a lesson's notes use.
class CoordinateLabel final : public toolkit::Label {
public:
    explicit CoordinateLabel(const ParkingSession& session);

    void setVisible(bool visible) override;

private:
    void onStageTouch(scene::TouchEvent& event);

    const ParkingSession& session_;
};

} // namespace haulcraft::parking
