#pragma once

#include "scene/Image.hpp"
#include "toolkit/Slider.hpp"

namespace haulcraft::scaling {

/// The thumb of the cargo-position slider: a button with an arrow head on each side to which it can still move.
class PointerSliderThumb final : public toolkit::Button {
public:
    toolkit::Slider* slider() const { return slider_.get(); }
    void setSlider(toolkit::Slider& slider);

private:
    void initialize() override;
    void onStyled() override;

    std::shared_ptr<scene::Image> addArrow(std::string_view texture, scene::Align base, double x);
    void refreshArrows();

    scene::WeakRef<toolkit::Slider> slider_;
    std::shared_ptr<scene::Image> leftArrow_;
    std::shared_ptr<scene::Image> rightArrow_;
};

} // namespace haulcraft::scaling
