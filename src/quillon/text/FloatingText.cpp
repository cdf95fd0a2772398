#include "quillon/text/FloatingText.hpp"

#include "scene/Engine.hpp"

namespace quillon {
namespace {

constexpr double BACKGROUND_ALPHA = 0.9;
constexpr double BACKGROUND_EXTRA_WIDTH = 6;
/// How much faster than it fades out the notice fades in.
constexpr double FADE_IN_FACTOR = 1.5;
constexpr double SLIDE_DAMPING = 0.94;

} // namespace

FloatingText::FloatingText(const Options& options)
    : fadeDelay(options.fadeDelay),
      options_(options),
      background_(addNew<scene::Quad>(1, 1)),
      label_(addNew<scene::TextField>("", scene::TextFormat{.font = options.fontName,
                                                            .size = options.fontSize,
                                                            .color = options.fontColor,
                                                            .bold = true,
                                                            .align = scene::Align::Center})) {
    background_->setAlpha(BACKGROUND_ALPHA);
    background_->alignPivot();
    setTouchable(false);
}

void FloatingText::setText(const std::string& text) {
    label_->setText(text);
    fitBackground();
}

void FloatingText::setFontSize(double size) {
    scene::TextFormat format = label_->format();
    format.size = size;
    label_->setFormat(format);
    fitBackground();
}

void FloatingText::setColor(scene::Color color) {
    scene::TextFormat format = label_->format();
    format.color = color;
    label_->setFormat(format);
}

void FloatingText::animate(scene::AnimationClock* clock) {
    label_->setScale(options_.minScale);
    label_->setAlpha(0);
    fitBackground();
    framesHeld_ = 0;
    fadingIn_ = true;
    if (clock_)
        clock_->remove(*this);
    clock_ = clock ? clock : &scene::animationClock();
    clock_->add(*this);
    setVisible(true);
}

void FloatingText::advanceTime(double /*seconds*/) {
    if (fadingIn_)
        fadeIn();
    slide();
    grow();
    if (!fadingIn_)
        holdOrFadeOut();
}

void FloatingText::fadeIn() {
    if (label_->alpha() < 1)
        label_->setAlpha(label_->alpha() + FADE_IN_FACTOR * options_.fadeSpeed);
    else
        fadingIn_ = false;
}

void FloatingText::slide() {
    setY(y() + slideSpeed);
    slideSpeed *= SLIDE_DAMPING;
}

void FloatingText::grow() {
    const double scale = label_->scaleX();
    if (scale >= 1 && (framesHeld_ <= fadeDelay || scale >= options_.maxScale))
        return;
    label_->setScale(scale + options_.scaleSpeed + (fadingIn_ ? options_.scaleSpeed / 2 : 0));
    fitBackground();
}

void FloatingText::holdOrFadeOut() {
    if (++framesHeld_ > fadeDelay)
        label_->setAlpha(label_->alpha() - options_.fadeSpeed);
    if (label_->alpha() > 0)
        return;
    if (clock_)
        std::exchange(clock_, nullptr)->remove(*this);
    setVisible(false);
    if (destoyOnFinish)
        destroy();
}

void FloatingText::fitBackground() {
    label_->alignPivot();
    background_->setSize(label_->width() + BACKGROUND_EXTRA_WIDTH, label_->height());
}

} // namespace quillon
