/*
 * Builds a clock's title and bar and anchors them so that the bar takes the width that the title
 * leaves.
 */
#include "haulcraft/modules/hos/ui/controls/BarGauge.hpp"

#include "haulcraft/shared/theme/StyleNames.hpp"

namespace haulcraft::hos {

namespace {

constexpr double MIN_WIDTH = 250;

} // namespace

BarGauge::BarGauge() : title_(addNew<toolkit::Label>()), bar_(addNew<LabelledProgressBar>()) {
    setMinWidth(MIN_WIDTH);
    title_->setTouchable(false);
    title_->setLayoutData({.left = 0, .verticalCenter = -1});
    setTitleLabelStyleName(StyleNames::LARGE_BOLD_LABEL);
    setGap(0);
}

void BarGauge::setGap(double gap) {
    // The left edge is tied to the title and not to the group, so a wider title shortens the bar.
    bar_->setLayoutData({.left = toolkit::Anchor{gap, title_}, .right = 0, .top = 0, .bottom = 0});
}

void BarGauge::setTitleLabelStyleName(std::string_view name) {
    titleLabelStyleName_ = name;
    title_->setStyleName(name);
}

} // namespace haulcraft::hos
