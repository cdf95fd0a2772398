/*
 * Draws a value as a bar whose width is its share of a track, with the value's text above and a
 * button at either end. Setters and touches go through setValue(), which limits, rounds and
 * redraws, and sends "change" only if the value differs. After a change of size, alignComponents()
 * lines the parts up again.
 */
#include "haulcraft/shared/controls/BarSlider.hpp"

#include "haulcraft/shared/theme/StyleNames.hpp"

namespace haulcraft {
namespace {

constexpr double BUTTON_SIDE = 60;
constexpr double LABEL_GAP = 10;
constexpr scene::Color TRACK_COLOR = 0xCBCBCB;
constexpr scene::Color BAR_COLOR = 0x006FA6;
/// Until a size and a value are set.
constexpr scene::Size TRACK_SIZE{100, 30};
constexpr double BAR_WIDTH = 35;
/// The bar's share of the height of a track that was scaled.
constexpr double SCALED_BAR_HEIGHT = 0.85;

} // namespace

BarSlider::BarSlider(const std::string& lessLabel, const std::string& moreLabel, std::string valuePrefix,
                     std::string valueSuffix)
    : background_(addNew<scene::Quad>(TRACK_SIZE.width, TRACK_SIZE.height, TRACK_COLOR)),
      bar_(addNew<scene::Quad>(BAR_WIDTH, TRACK_SIZE.height, BAR_COLOR)),
      lblValue_(addNew<toolkit::Label>("", toolkit::Label::HEADING_STYLE_NAME)),
      btnLess_(addNew<RepeatingButton>(lessLabel, StyleNames::TEXT_ONLY_BUTTON)),
      btnMore_(addNew<RepeatingButton>(moreLabel, StyleNames::TEXT_ONLY_BUTTON)),
      valuePrefix_(std::move(valuePrefix)),
      valueSuffix_(std::move(valueSuffix)) {
    lblValue_->setTouchable(false);
    btnLess_->setSize(BUTTON_SIDE, BUTTON_SIDE);
    btnMore_->setSize(BUTTON_SIDE, BUTTON_SIDE);
}

void BarSlider::setWidth(double width) {
    background_->setWidth(width);
    alignComponents();
    // The bar's width is a share of the track's, so it is redrawn for the new width.
    setValue(value_);
}

void BarSlider::setHeight(double height) {
    background_->setHeight(height);
    bar_->setHeight(height);
    alignComponents();
}

void BarSlider::setScaleX(double scale) {
    // Resizes the track instead of stretching the whole control, which would distort the text and
    // buttons. The scale applies to the natural width, so repeated calls do not add up.
    setWidth(background_->naturalSize().width * scale);
}

void BarSlider::setScaleY(double scale) {
    background_->setScaleY(scale);
    // A track scaled to 60 high gets a bar of 51, where setHeight() makes the two equal.
    bar_->setHeight(SCALED_BAR_HEIGHT * background_->height());
    alignComponents();
}

void BarSlider::setValue(double value) {
    value = std::clamp(value, min_, max_);
    // Multiples count from zero and not from min_: with a step of 5, 7 becomes 5 and 8 becomes 10.
    // Steps below 1 leave the value unrounded even when locked.
    if (lockToStep_ && step_ >= 1)
        value = platform::roundHalfUp(value / step_) * step_;
    // Stored before the event goes out, so that listeners read the new value.
    const double old = std::exchange(value_, value);

    // An empty range would divide by zero, so its bar has no width. From 10 to 50 on a track of
    // 200, a value of 20 gives 50.
    bar_->setWidth(max_ > min_ ? (value - min_) / (max_ - min_) * background_->width() : 0);
    showValueText(valuePrefix_ + nf_.format(value) + valueSuffix_);
    if (value != old)
        dispatchEvent(scene::Event::CHANGE);
}

void BarSlider::setMin(double min) {
    min_ = min;
    // Pushes the upper limit along if need be, since std::clamp requires limits in order: on a
    // range of 0 to 10, a minimum of 15 makes both 15.
    max_ = std::max(max_, min);
    if (value_ < min)
        setValue(min);
}

void BarSlider::setMax(double max) {
    max_ = max;
    min_ = std::min(min_, max);
    if (value_ > max)
        setValue(max);
}

void BarSlider::setLockToStep(bool lock) {
    lockToStep_ = lock;
    // Rounds the present value at once when locking, which may send "change".
    setValue(value_);
}

void BarSlider::alignComponents() {
    // An empty label would have no height.
    showValueText(lblValue_->text().empty() ? " " : lblValue_->text());
    // The centre line shared by track, bar and buttons. A label 20 high and a bar of 30 put it at
    // 20 + 15 + 10 = 45, and the buttons' tops at 15.
    const double middle = lblValue_->height() + bar_->height() / 2 + LABEL_GAP;
    background_->setY(middle - background_->height() / 2);
    bar_->setY(middle - bar_->height() / 2);
    btnLess_->setPosition(-BUTTON_SIDE, middle - BUTTON_SIDE / 2);
    btnMore_->setPosition(background_->width(), middle - BUTTON_SIDE / 2);
    // The less button stands at a negative x, so the pivot is moved to the corner of the whole
    // control.
    alignPivot(scene::Align::Start, scene::Align::Start);
}

void BarSlider::showValueText(const std::string& text) {
    lblValue_->setText(text);
    // The new text has to be measured before its width can centre it.
    lblValue_->validate();
    lblValue_->setX((background_->width() - lblValue_->width()) / 2);
}

void BarSlider::onTouch(const scene::TouchEvent& event) {
    if (event.touch.phase == scene::TouchPhase::Began || event.touch.phase == scene::TouchPhase::Moved)
        findValueFromTouch(event.touch);
}

void BarSlider::findValueFromTouch(const scene::Touch& touch) {
    // A drag that began on the bar may run on over a button, so that a quick one still reaches the bar's end.
    if (!touch.isTouching(*btnLess_) && !touch.isTouching(*btnMore_))
        setValue(min_ + (max_ - min_) * (touch.location(*this).x / background_->width()));
}

// Switches dragging and both buttons together; setValue() works either way.
void BarSlider::listen(bool listening) {
    setEventListener(listening, scene::TouchEvent::TOUCH, this, &BarSlider::onTouch);
    btnLess_->setEventListener(listening, scene::Event::TRIGGERED, this, &BarSlider::onPressLess);
    btnMore_->setEventListener(listening, scene::Event::TRIGGERED, this, &BarSlider::onPressMore);
}

} // namespace haulcraft
