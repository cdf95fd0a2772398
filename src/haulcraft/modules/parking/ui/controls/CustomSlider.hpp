#pragma once

#include "scene/Image.hpp"
#include "toolkit/Slider.hpp"

namespace haulcraft::parking {

/// A slider whose track can be dragged like its thumb. White rims set both off from the dark trailers under them.
class CustomSlider final : public toolkit::Slider {
public:
    explicit CustomSlider(toolkit::Direction direction);

private:
    void onTrackTouch(const scene::TouchEvent& event) override;
    void layOut(const scene::Rect& inner) override;

    std::shared_ptr<scene::Image> trackRim_;
    std::shared_ptr<scene::Image> thumbRim_;
    std::optional<int> trackTouchId_;
};

} // namespace haulcraft::parking
