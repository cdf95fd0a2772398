#pragma once

#include "scene/AnimationClock.hpp"
#include "scene/Sprite.hpp"

namespace haulcraft::parking {

/// A blinking hint to drive with the arrow keys. Its pivot is its bottom left corner.
class ArrowKeyDiagram final : public scene::Sprite, public scene::IAnimatable {
public:
    static constexpr int BLINK_FRAMES_ON = 30;
    static constexpr int BLINK_FRAMES_OFF = 18;

    ArrowKeyDiagram();

    void show();
    void hide();
    void advanceTime(double seconds) override;

private:
    int counter_ = 0;
};

} // namespace haulcraft::parking
