/*
 * Shows a weight as text on a bar whose colours tell whether it exceeds the maximum. setValue
 * picks a colour set, repaints the fill and the background, and restyles the label; layOut then
 * centres the text and fits the black cap to the bar's width.
 */
#include "haulcraft/modules/scaling/ui/controls/BarGauge.hpp"

#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"

namespace haulcraft::scaling {
namespace {

constexpr scene::Size USUAL_SIZE{165, 54};
constexpr scene::Size ULTRA_WIDE_SIZE{145, 40};
constexpr double CAP_HEIGHT = 4;

struct Verdict {
    scene::Color fill;
    scene::Color background;
    std::string_view labelStyle;
};
constexpr Verdict LEGAL{0x9BDB6C, 0xE8F5DE, StyleNames::LARGE_BOLD_LABEL};
constexpr Verdict OVERWEIGHT{0xCC0000, 0xF5D2D0, StyleNames::LARGE_LIGHT_BOLD_LABEL};

void paint(const toolkit::DisplayObjectPtr& part, scene::Color color) {
    // A part that is null or not a plain quad keeps its look.
    if (auto* quad = dynamic_cast<scene::Quad*>(part.get()))
        quad->setColor(color);
}

} // namespace

BarGauge::BarGauge(platform::NumberFormatter numberFormatter)
    : numberFormatter_(std::move(numberFormatter)),
      valueLabel_(addNew<toolkit::Label>("12,000", LEGAL.labelStyle)),
      cap_(addNew<scene::Quad>(USUAL_SIZE.width, CAP_HEIGHT, scene::BLACK)) {
    // Sits just above the bar's top edge, outside its height.
    cap_->setY(-CAP_HEIGHT);
}

void BarGauge::init() {
    addStyleName(StyleNames::BAR_GAUGE);
    const scene::Size size = Device::isUltraWidescreenAspectRatio() ? ULTRA_WIDE_SIZE : USUAL_SIZE;
    setSize(size.width, size.height);
    setValue(1);
    validate();
}

void BarGauge::setValue(double pounds) {
    // The limit itself still passes: with a maximum of 12,000, a weight of 12,000 is legal and
    // 12,001 is not.
    const Verdict& verdict = pounds > maximum() ? OVERWEIGHT : LEGAL;
    setColor(verdict.fill);
    paint(background(), verdict.background);
    valueLabel_->setStyleName(verdict.labelStyle);
    valueLabel_->setText(numberFormatter_.format(pounds));
    ProgressBar::setValue(maximum());
}

void BarGauge::setColor(scene::Color color) {
    paint(fill(), color);
}

void BarGauge::layOut(const scene::Rect& inner) {
    ProgressBar::layOut(inner);
    cap_->setWidth(area().width);
    valueLabel_->validate();
    valueLabel_->alignPivot();
    valueLabel_->setPosition(area().center());
}

} // namespace haulcraft::scaling
