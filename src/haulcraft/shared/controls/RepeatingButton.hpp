#pragma once

#include "haulcraft/shared/controls/HoldRepeater.hpp"
#include "toolkit/Button.hpp"

namespace haulcraft {

/// A button that sends "triggered" again and again while it is held, unless it was disabled when it was initialised.
class RepeatingButton : public toolkit::Button {
public:
    using Button::Button;

protected:
    void initialize() override;

private:
    static constexpr double DELAY_SECONDS = 0.25;
    static constexpr double INTERVAL_SECONDS = 0.1;

    void onTouch(const scene::TouchEvent& event);
    void onEnterFrame(const scene::EnterFrameEvent& event);

    HoldRepeater repeater_{DELAY_SECONDS, INTERVAL_SECONDS};
};

} // namespace haulcraft
