/*
 * Shows a day's on-duty time as the button's label, with a second label for the day's number and a
 * bar behind them for progress. refresh supplies the figures, while the setters for selection,
 * greying and the alternate look store their flag and pass through updateStyle, which picks the
 * colours.
 */
#include "haulcraft/modules/hos/ui/buttons/DayButton.hpp"

#include "haulcraft/modules/hos/HOSConstants.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "platform/Numbers.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::hos {

namespace {

namespace TimeUtils = quillon::TimeUtils;

constexpr double FILL_ALPHA = 0.8;

} // namespace

DayButton::DayButton(int day)
    : ToggleButton(" ", StyleNames::DAY_BUTTON),
      fillBar_(addNew<scene::Quad>(1, 1, HOSConstants::DEFAULT_BAR_COLOR)),
      dayLabel_(addNew<toolkit::Label>("Day " + std::to_string(day))) {
    // The tabs that fit and half of another fill the stage's width. Minimum and maximum are equal,
    // so setProgress can take maxWidth as the full width.
    const double width = scene::mainStage().stageWidth() / (HOSConstants::NUM_VISIBLE_TABS + 0.5);
    setMinWidth(width);
    setMaxWidth(width);
    setVerticalAlign(scene::Align::End);
    setTextRendererStyleName(StyleNames::CENTER_TEXT_RENDERER);
    fillBar_->setAlpha(FILL_ALPHA);
}

void DayButton::refresh(const DutyLogTimeSlice& timeSlice) {
    const double minutes = platform::roundHalfUp(timeSlice.totalSecondsOnDuty() / TimeUtils::SECONDS_PER_MINUTE);
    setLabel(TimeUtils::getHHMMStringFromMinutes(minutes));
    setProgress(timeSlice.timeLastEntryEnds() / TimeUtils::SECONDS_PER_DAY);
}

void DayButton::setProgress(double share) {
    // At a width of 81, a share of 0.5 gives 41, shares above 1 give 81, and 0 still leaves a
    // sliver of 1.
    fillBar_->setWidth(std::max(1.0, std::ceil(std::min(share, 1.0) * maxWidth())));
}

void DayButton::setUseAlternateStyle(bool use) {
    useAlternateStyle_ = use;
    updateStyle();
}

void DayButton::setGrayedOut(bool grayedOut) {
    grayedOut_ = grayedOut;
    updateStyle();
}

void DayButton::setSelected(bool selected) {
    ToggleButton::setSelected(selected);
    updateStyle();
}

void DayButton::onStyled() {
    // Puts the fill behind the button's other children once styling is done.
    setChildIndex(*fillBar_, 0);
}

void DayButton::layOut(const scene::Rect& inner) {
    ToggleButton::layOut(inner);
    fillBar_->setHeight(area().height);
    // The label has to be measured before its width can centre it.
    dayLabel_->validate();
    dayLabel_->setPosition((area().width - dayLabel_->width()) / 2, inner.y);
}

void DayButton::updateStyle() {
    if (isSelected())
        dayLabel_->addStyleName(StyleNames::LIGHT_BOLD_LABEL);
    else
        dayLabel_->removeStyleName(StyleNames::LIGHT_BOLD_LABEL);
    fillBar_->setColor(fillColor());
}

scene::Color DayButton::fillColor() const {
    // Greying wins over the alternate look, and both win over selection.
    if (grayedOut_)
        return HOSConstants::LIGHT_GREY;
    if (useAlternateStyle_)
        return HOSConstants::DEFAULT_BAR_COLOR;
    return isSelected() ? HOSConstants::GREEN : HOSConstants::LIGHT_GREEN;
}

} // namespace haulcraft::hos
