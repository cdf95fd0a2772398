#pragma once

#include "toolkit/Slider.hpp"

namespace haulcraft::parking {

/// A slider whose track can be dragged like its thumb.
class CustomSlider final : public toolkit::Slider {
public:
    using Slider::Slider;

private:
    void onTrackTouch(const scene::TouchEvent& event) override;

    std::optional<int> trackTouchId_;
};

} // namespace haulcraft::parking
