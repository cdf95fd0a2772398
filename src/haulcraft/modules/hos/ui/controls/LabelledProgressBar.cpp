/*
 * Switches a progress bar between two looks, depending on whether its value is above zero.
 * setValue() restyles only when that state flips, and onStyled() repeats the empty look on a fresh
 * background.
 */
#include "haulcraft/modules/hos/ui/controls/LabelledProgressBar.hpp"

#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "scene/Quad.hpp"

namespace haulcraft::hos {

namespace {

constexpr double TEXT_INSET = 15;
constexpr double FULL_HEIGHT = 72;
constexpr double TABLET_HEIGHT = 80;

} // namespace

LabelledProgressBar::LabelledProgressBar() : label_(addNew<toolkit::Label>("", StyleNames::BOLD_LABEL)) {
    label_->setTouchable(false);
    ProgressBar::setValue(1);
    // Off tablets the height follows only half of the theme's scale: a scale of 0.5 gives 72 * 1.5
    // / 2 = 54, not 36.
    setHeight(Device::isIpadAspectRatio() ? TABLET_HEIGHT
                                          : FULL_HEIGHT * (1 + BaseRoadmereTheme::instance().themeScale()) / 2);
}

void LabelledProgressBar::setValue(double value) {
    // Must be read before the base stores the new value, because isEmpty() looks at the current
    // one.
    const bool wasEmpty = isEmpty();
    ProgressBar::setValue(value);
    if (isEmpty() != wasEmpty)
        showWhetherEmpty();
}

// Every look brings a new background.
void LabelledProgressBar::onStyled() {
    if (isEmpty())
        showWhetherEmpty();
}

void LabelledProgressBar::layOut(const scene::Rect& inner) {
    ProgressBar::layOut(inner);
    // Brings the label's height up to date before it is used for centring.
    label_->validate();
    label_->setPosition(TEXT_INSET, (area().height - label_->height()) / 2);
}

void LabelledProgressBar::showWhetherEmpty() {
    // Only a quad can be tinted; with another kind of background just the label changes.
    if (auto* quad = dynamic_cast<scene::Quad*>(background().get()))
        quad->setColor(isEmpty() ? redColor_ : backgroundColor_);
    label_->setStyleName(isEmpty() ? StyleNames::LIGHT_BOLD_LABEL : StyleNames::BOLD_LABEL);
}

} // namespace haulcraft::hos
