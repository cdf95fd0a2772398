/*
 * Keeps two arrow heads on a slider's thumb in step with the slider's value and the button's look.
 * Value changes, state changes and restyling all lead to refreshArrows, which hides an arrow at
 * its end of the range and copies the skin's colour.
 */
#include "haulcraft/modules/scaling/ui/controls/PointerSliderThumb.hpp"

#include "quillon/files/AssetLoader.hpp"

namespace haulcraft::scaling {
namespace {

constexpr scene::Size SIZE{220, 80};
/// How far each arrow head reaches into the button, so that no seam shows.
constexpr double ARROW_OVERLAP = 2;
constexpr scene::Color ARROW_COLOR = 0x3F3F3B;

} // namespace

void PointerSliderThumb::setSlider(toolkit::Slider& slider) {
    // The former slider must stop calling this thumb once another takes its place.
    if (slider_)
        slider_->removeEventListeners(this);
    slider_ = &slider;
    slider.addEventListener(scene::Event::CHANGE, this, &PointerSliderThumb::refreshArrows);
    refreshArrows();
}

void PointerSliderThumb::initialize() {
    Button::initialize();
    setSize(SIZE.width, SIZE.height);
    leftArrow_ = addArrow("ScrollArrowLeft2", scene::Align::End, ARROW_OVERLAP);
    // The pivot is the arrow's left edge, so it starts at 220 - 2 = 218, just inside the button.
    rightArrow_ = addArrow("ScrollArrowRight2", scene::Align::Start, SIZE.width - ARROW_OVERLAP);
    addEventListener(STATE_CHANGE, this, &PointerSliderThumb::refreshArrows);
}

void PointerSliderThumb::onStyled() {
    Button::onStyled();
    refreshArrows();
}

std::shared_ptr<scene::Image> PointerSliderThumb::addArrow(std::string_view texture, scene::Align base, double x) {
    auto arrow = addNew<scene::Image>(quillon::AssetLoader::assets().getTexture(texture), ARROW_COLOR);
    arrow->setTouchable(false);
    arrow->scaleToHeight(SIZE.height);
    arrow->alignPivot(base, scene::Align::Center);
    arrow->setPosition(x, SIZE.height / 2);
    return arrow;
}

void PointerSliderThumb::refreshArrows() {
    // The slider may be set before the arrows are built, or styling may come before a slider is
    // set, so either can be absent.
    if (!slider_ || !leftArrow_)
        return;
    leftArrow_->setVisible(slider_->value() != slider_->minimum());
    rightArrow_->setVisible(slider_->value() != slider_->maximum());
    if (const auto* skin = dynamic_cast<const scene::Quad*>(background().get())) {
        leftArrow_->setColor(skin->color());
        rightArrow_->setColor(skin->color());
    }
}

} // namespace haulcraft::scaling
