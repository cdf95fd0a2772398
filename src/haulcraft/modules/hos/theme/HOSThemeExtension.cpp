/*
 * Swaps the module's looks into the global style registry and takes them out again. activate saves
 * the default button styling and registers this object's methods as style functions; the toolkit
 * then calls them for the controls to be styled, and each adds its own colours to what the base
 * theme sets. deactivate relies on the function that activate saved. Since the registry calls back
 * into this object, it has to live until deactivate has run.
 */
#include "haulcraft/modules/hos/theme/HOSThemeExtension.hpp"

#include "haulcraft/modules/hos/HOSGlobals.hpp"
#include "haulcraft/modules/hos/ui/controls/HOSSaveListItemRenderer.hpp"
#include "haulcraft/modules/hos/ui/controls/LabelledProgressBar.hpp"
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "haulcraft/shared/theme/Skins.hpp"
#include "toolkit/ToggleButton.hpp"

namespace haulcraft::hos {

namespace {

using toolkit::State;
using toolkit::styleFunction;
using toolkit::Theme;

constexpr scene::Color SELECTABLE_GREY = 0xBDBDBD;
constexpr double FRAME_WIDTH = 3;

// The two button classes have separate entries, so both are set together, on the way in and on the
// way out.
void setDefaultButtonStyles(const toolkit::StyleFunction& function) {
    Theme::styleEntry<toolkit::Button>().setDefaultFunction(function);
    Theme::styleEntry<toolkit::ToggleButton>().setDefaultFunction(function);
}

} // namespace

void HOSThemeExtension::activate() {
    if (std::exchange(isActive_, true))
        return;
    // This has to be read before the next line overwrites the entry, or deactivate would put the
    // module's own styling back.
    baseButtonStyles_ = Theme::styleEntry<toolkit::Button>().defaultFunction();
    setDefaultButtonStyles(styleFunction(this, &HOSThemeExtension::setButtonStyles));

    toolkit::StyleEntry& bars = Theme::styleEntry<LabelledProgressBar>();
    bars.setDefaultFunction(styleFunction(this, &HOSThemeExtension::setLabelledProgressBarStyles));
    bars.setFunction(STYLE_NAME_SELECTABLE_LABELLED_PROGRESS_BAR,
                     styleFunction(this, &HOSThemeExtension::setSelectableBarGaugeStyles));
    bars.setFunction(STYLE_NAME_SELECTED_LABELLED_PROGRESS_BAR,
                     styleFunction(this, &HOSThemeExtension::setSelectedBarGaugeStyles));
    Theme::styleEntry<HOSSaveListItemRenderer>().setDefaultFunction(
        styleFunction(this, &HOSThemeExtension::setHOSSaveListItemRendererStyles));
}

void HOSThemeExtension::deactivate() {
    setDefaultButtonStyles(baseButtonStyles_);
    // An empty entry drops the default function and both named ones at once.
    Theme::styleEntry<LabelledProgressBar>() = {};
    Theme::styleEntry<HOSSaveListItemRenderer>() = {};
}

void HOSThemeExtension::setButtonStyles(toolkit::Button& button) {
    const auto skin = Skins::button(ThemeColors::DARK_BACKGROUND_COLOR);
    // This matters for toggle buttons, which share this function and can be selected.
    skin->setColorFor(State::UpAndSelected, HOSGlobals::barColor);
    button.setBackground(skin);
    baseTheme().setBaseButtonStyles(button);
}

void HOSThemeExtension::setLabelledProgressBarStyles(LabelledProgressBar& bar) {
    baseTheme().setBarGaugeProgressBarStyles(bar);
    bar.setBackgroundColor(ThemeColors::LIGHT_GREEN);
    bar.setRedColor(ThemeColors::RED);
}

void HOSThemeExtension::setSelectableBarGaugeStyles(LabelledProgressBar& bar) {
    // The selectable and the selected look differ only in the two colours passed on.
    setFramedBarStyles(bar, SELECTABLE_GREY, scene::WHITE);
}

void HOSThemeExtension::setSelectedBarGaugeStyles(LabelledProgressBar& bar) {
    setFramedBarStyles(bar, ThemeColors::LIGHT_GREEN, ThemeColors::GREEN);
}

void HOSThemeExtension::setFramedBarStyles(LabelledProgressBar& bar, scene::Color frame, scene::Color fill) {
    // The frame's colour also serves as the bar's background, so the unfilled part blends into the
    // frame.
    bar.setBackground(scene::make<scene::Image>(baseTheme().textures().stroke3pxTexture, frame));
    bar.setBackgroundColor(frame);
    bar.setRedColor(ThemeColors::RED);
    bar.setFill(scene::make<scene::Quad>(1, 1, fill));
    // The padding equals the stroke that the frame texture is named for, which keeps the fill from
    // covering the frame.
    bar.setPadding(FRAME_WIDTH);
}

void HOSThemeExtension::setHOSSaveListItemRendererStyles(HOSSaveListItemRenderer& row) {
    baseTheme().setParkingSaveListItemRendererStyles(row);
}

} // namespace haulcraft::hos
