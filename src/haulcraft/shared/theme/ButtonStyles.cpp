/*
 * Binds and defines the looks of push buttons, toggle buttons and check boxes. Most looks are
 * layered: setBaseButtonStyles gives text formats, padding, minimum sizes and the focus indicator,
 * setButtonStyles adds a background, and variants then replace single settings. The later call
 * wins, so the order within a function matters. The module select buttons and the check boxes set
 * up everything themselves, so changes to the base do not reach them. Sizes come from the theme's
 * metrics or, for day and playback buttons, from the stage width.
 */
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "haulcraft/shared/theme/Skins.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "scene/Engine.hpp"
#include "toolkit/Check.hpp"

namespace haulcraft {
namespace {

using namespace ThemeColors;
using toolkit::Button;
using toolkit::State;
using toolkit::ToggleButton;

/// In gutters.
constexpr double NARROW_PADDING = 0.85;

// Leaves the top and bottom as they are, so it has to follow the call that sets the whole padding.
void setSidePadding(Button& button, double padding) {
    button.setPaddingLeft(padding);
    button.setPaddingRight(padding);
}

/// In gutters.
struct MenuPadding {
    double top;
    double bottom;
    double sides;
};

/// For ordinary, tablet-like and ultra-wide screens.
using MenuPaddings = std::array<MenuPadding, 3>;
constexpr MenuPaddings MODULE_BUTTON_PADDINGS{{{1, 1.05, 3.25}, {1.9, 1.82, 4.15}, {0.95, 1, 3.25}}};
constexpr MenuPaddings ABOUT_BUTTON_PADDINGS{{{1.17, 1, 3.35}, {2, 1.73, 3.35}, {0.95, 0.95, 3.35}}};

void setMenuPadding(Button& button, const MenuPaddings& paddings, const ThemeMetrics& metrics) {
    // The number of the shape picks the row, so the rows must keep the order of ScreenShape, and a
    // new shape needs a row in both tables: the index is not checked.
    const auto& [top, bottom, sides] = paddings[static_cast<int>(metrics.shape)];
    const double gutter = metrics.gutterSize;
    // On an ordinary screen with a gutter of 20, a module button gets 20 at the top, 21 at the
    // bottom and 65 at each side.
    button.setPadding({top * gutter, sides * gutter, bottom * gutter, sides * gutter});
}

} // namespace

void BaseRoadmereTheme::bindButtonStyles() {
    using namespace StyleNames;
    using Theme = BaseRoadmereTheme;
    bindDefault<Button>(&Theme::setButtonStyles);
    bind<Button>(NARROW_BUTTON, &Theme::setNarrowButtonStyles);
    bind<Button>(HEADER_BUTTON, &Theme::setHeaderButtonStyles);
    bind<Button>(ICON_BUTTON, &Theme::setIconButtonStyles);
    bind<Button>(HOME_BUTTON, &Theme::setHomeButtonStyles);
    bind<Button>(TEXT_ONLY_BUTTON, &Theme::setTextOnlyButtonStyles);
    bind<Button>(TEXT_BUTTON, &Theme::setTextButtonStyles);
    bind<Button>(SKINNY_BUTTON, &Theme::setSkinnyButtonStyles);
    bind<Button>(MODULE_SELECT_BUTTON, &Theme::setModuleSelectButtonStyles);
    bind<Button>(MODULE_SELECT_ABOUT_BUTTON, &Theme::setModuleSelectAboutButtonStyles);
    bind<Button>(STOP_BUTTON, &Theme::setStopButtonStyles);
    bind<Button>(REWIND_BUTTON, &Theme::setRewindButtonStyles);

    // Toggle buttons have their own entries and inherit none of the names bound above, so the
    // header look is bound again.
    bindDefault<ToggleButton>(&Theme::setButtonStyles);
    bind<ToggleButton>(HEADER_BUTTON, &Theme::setHeaderButtonStyles);
    bind<ToggleButton>(ROUND_BUTTON, &Theme::setRoundToggleButtonStyles);
    bind<ToggleButton>(DAY_BUTTON, &Theme::setDayButtonStyles);
    bind<ToggleButton>(PAUSE_PLAY_BUTTON, &Theme::setPausePlayButtonStyles);

    bindDefault<toolkit::Check>(&Theme::setCheckStyles);
    bind<toolkit::Check>(DARK_TEXT_CHECK, &Theme::setDarkTextCheckStyles);
}

// Sets no background; that is left to each look. A caller that wants another text format, padding
// or minimum size has to set it after this call.
void BaseRoadmereTheme::setBaseButtonStyles(Button& button) const {
    button.setTextFormat(formats_.lightUIElementFormat);
    button.setTextFormat(State::Down, formats_.darkUIElementFormat);
    button.setTextFormat(State::Disabled, formats_.lightUIDisabledElementFormat);
    button.setTextFormat(State::DisabledAndSelected, formats_.darkUIDisabledElementFormat);
    const double gutter = metrics_.gutterSize;
    // With a gutter of 20 this is 16 above and below and 20 at the sides.
    button.setPadding({0.8 * gutter, gutter, 0.8 * gutter, gutter});
    button.setMinSize(metrics_.controlSize, metrics_.controlSize);
    // The touch area has a minimum of its own, apart from that of the drawn box, so it can be
    // larger than what is seen.
    button.setMinTouchSize(metrics_.gridSize, metrics_.gridSize);
    button.setFocusIndicator(focusSkinFactory());
}

void BaseRoadmereTheme::setButtonStyles(Button& button) const {
    const auto skin = Skins::button(DARK_BACKGROUND_COLOR, 0.8 * metrics_.controlSize, metrics_.controlSize);
    // Plain buttons share this skin with toggle buttons; the selected states matter only for the
    // latter.
    skin->setColorFor(State::UpAndSelected, BUTTON_DOWN_COLOR);
    skin->setLookFor(State::DisabledAndSelected, textures_.buttonSelectedDisabledSkinTexture);
    button.setBackground(skin);
    setBaseButtonStyles(button);
}

void BaseRoadmereTheme::setNarrowButtonStyles(Button& button) const {
    setButtonStyles(button);
    // Comes after setButtonStyles, which resets the sides to a whole gutter. With a gutter of 20
    // they become 17.
    setSidePadding(button, NARROW_PADDING * metrics_.gutterSize);
}

void BaseRoadmereTheme::setHeaderButtonStyles(Button& button) const {
    setBaseButtonStyles(button);
    const auto skin = Skins::button(DARK_BACKGROUND_COLOR, 0.8 * metrics_.controlSize, metrics_.controlSize);
    // A disabled header button keeps its ordinary background, selected or not, so only its text
    // shows that it is disabled.
    skin->setColorFor(State::Disabled, DARK_BACKGROUND_COLOR);
    skin->setColorFor(State::UpAndSelected, BUTTON_DOWN_COLOR);
    skin->setColorFor(State::DisabledAndSelected, DARK_BACKGROUND_COLOR);
    button.setBackground(skin);
    // Replaces the light disabled format that the base has just set.
    button.setTextFormat(State::Disabled, formats_.darkUIDisabledElementFormat);
    setSidePadding(button, NARROW_PADDING * metrics_.gutterSize);
}

void BaseRoadmereTheme::setIconButtonStyles(Button& button) const {
    setBaseButtonStyles(button);
    button.setScaleWhenDown(0.85);
    button.setPadding(4);
    // Lifts the base's minimum, so the drawn size follows the icon and its padding of 4. The
    // minimum touch size from the base stays in force, which keeps a small icon easy to hit.
    button.setMinSize(0, 0);
}

void BaseRoadmereTheme::setHomeButtonStyles(Button& button) const {
    setButtonStyles(button);
    // The icon is three quarters of the control size: 45 for a control of 60.
    button.setIcon(icon("HomeIcon", 0.75 * metrics_.controlSize));
}

void BaseRoadmereTheme::setTextOnlyButtonStyles(Button& button) const {
    setBaseButtonStyles(button);
    button.setTextFormat(formats_.largeDarkElementFormat);
    // With an invisible background, the change of text format is what shows a press.
    button.setTextFormat(State::Down, formats_.smallDarkElementFormat);
    button.setBackground(Skins::plain(scene::BLACK));
    button.background()->setAlpha(0);
}

/// Dark text on the page itself, greyed while pressed or disabled; the whole box still takes touches.
void BaseRoadmereTheme::setTextButtonStyles(Button& button) const {
    setBaseButtonStyles(button);
    button.setTextFormat(formats_.darkUIElementFormat);
    button.setTextFormat(State::Down, formats_.darkUIDisabledElementFormat);
    button.setTextFormat(State::Disabled, formats_.darkUIDisabledElementFormat);
    button.setBackground(Skins::plain(scene::BLACK));
    button.background()->setAlpha(0);
}

void BaseRoadmereTheme::setSkinnyButtonStyles(Button& button) const {
    setButtonStyles(button);
    // Only the height shrinks; the sides keep the gutter from setButtonStyles.
    button.setPaddingTop(3);
    button.setPaddingBottom(0);
}

void BaseRoadmereTheme::setModuleSelectButtonStyles(Button& button) const {
    button.setBackground(Skins::button(DARK_BACKGROUND_COLOR, metrics_.controlSize, metrics_.controlSize));
    button.setTextFormat(formats_.largeUILightElementFormat);
    button.setTextFormat(State::Down, formats_.largeUIDarkElementFormat);
    // The padding largely sets the size of these buttons, which is why it differs with the
    // screen's shape.
    setMenuPadding(button, MODULE_BUTTON_PADDINGS, metrics_);
}

void BaseRoadmereTheme::setModuleSelectAboutButtonStyles(Button& button) const {
    button.setBackground(Skins::button(0xDEDEDE, metrics_.controlSize, metrics_.controlSize));
    button.setTextFormat(formats_.darkUIElementFormat);
    // The text looks the same while pressed, so a press has to show in the background.
    button.setTextFormat(State::Down, formats_.darkUIElementFormat);
    // On a tablet-like screen with a gutter of 20 this gives 40 at the top, 34.6 at the bottom and
    // 67 at each side.
    setMenuPadding(button, ABOUT_BUTTON_PADDINGS, metrics_);
}

void BaseRoadmereTheme::setRoundToggleButtonStyles(Button& button) const {
    const auto skin = scene::make<toolkit::Skin>(textures_.roundButtonTexture, 0x882D30);
    skin->setColorFor(State::Down, 0xAD3E41);
    skin->setColorFor(State::UpAndSelected, DARK_BACKGROUND_COLOR);
    button.setBackground(skin);
    setBaseButtonStyles(button);
    setSidePadding(button, metrics_.smallGutterSize);
    // The base has just made pressed text dark; this puts back the light format of the unpressed
    // state.
    button.setTextFormat(State::Down, formats_.lightUIElementFormat);
}

void BaseRoadmereTheme::setDayButtonStyles(Button& button) const {
    button.setBackground(Skins::plain(BUTTON_DISABLED_COLOR, metrics_.gridSize, metrics_.gridSize));
    button.setTextFormat(formats_.mediumDarkElementFormat);
    button.setTextFormat(State::UpAndSelected, formats_.mediumUILightElementFormat);
    button.setTextFormat(State::Down, formats_.mediumUILightElementFormat);
    setBaseDayButtonStyles(button);
}

void BaseRoadmereTheme::setBaseDayButtonStyles(Button& button) const {
    constexpr double TABS_ACROSS_STAGE = 8;
    // On a stage 960 wide each button gets 120. The width is taken when the style is applied, so a
    // later change of the stage does not alter a button already styled.
    const double width = scene::mainStage().stageWidth() / TABS_ACROSS_STAGE;
    const double small = metrics_.smallGutterSize;
    button.setPadding({small, double(metrics_.gutterSize), 0.5 * small, double(metrics_.gutterSize)});
    button.setGap(small);
    button.setMinGap(small);
    button.setMinSize(width, 0.1 * metrics_.gridSize);
    // The minimum and the maximum are equal, which fixes the width whatever the label's length.
    button.setMaxWidth(width);
    button.setMinTouchSize(2 * metrics_.gridSize, 0.1 * metrics_.gridSize);
}

void BaseRoadmereTheme::setPausePlayButtonStyles(Button& button) const {
    // The returned skin is the one already set as the icon, so the play picture added here appears
    // on the button once it is selected.
    setPlaybackButtonStyles(button, "PauseButtonDark")
        ->setLookFor(State::UpAndSelected, assets_.getTexture("PlayButtonDark"));
}

void BaseRoadmereTheme::setStopButtonStyles(Button& button) const {
    setPlaybackButtonStyles(button, "StopButtonDark");
}

void BaseRoadmereTheme::setRewindButtonStyles(Button& button) const {
    setPlaybackButtonStyles(button, "RewindButtonDark");
}

std::shared_ptr<toolkit::Skin> BaseRoadmereTheme::setPlaybackButtonStyles(Button& button,
                                                                          std::string_view assetName) const {
    setIconButtonStyles(button);
    // At a theme scale of 1 and a stage 1000 wide, the picture is a square of 70.
    const double side = scene::mainStage().stageWidth() * 0.07 * themeScale();
    auto picture = Skins::textured(assets_.getTexture(assetName), side, side);
    picture->setSmoothing(scene::Smoothing::Trilinear);
    button.setIcon(picture);
    return picture;
}

void BaseRoadmereTheme::setCheckStyles(Button& check) const {
    constexpr double BOX_SIDE = 15;
    // The box is the icon and not the background, so the label stands beside it at the gap set
    // below.
    const auto box = Skins::textured(textures_.checkUpIconTexture, BOX_SIDE, BOX_SIDE);
    box->setLookFor(State::Down, textures_.checkDownIconTexture);
    box->setLookFor(State::Disabled, textures_.checkDisabledIconTexture);
    box->setLookFor(State::UpAndSelected, textures_.checkSelectedUpIconTexture);
    box->setLookFor(State::DownAndSelected, textures_.checkSelectedDownIconTexture);
    box->setLookFor(State::DisabledAndSelected, textures_.checkSelectedDisabledIconTexture);
    check.setIcon(box);
    check.setTextFormat(formats_.lightUIElementFormat);
    check.setTextFormat(State::Disabled, formats_.lightUIDisabledElementFormat);
    // Selected or not, a disabled check has the same text; the box alone tells the two apart.
    check.setTextFormat(State::DisabledAndSelected, formats_.lightUIDisabledElementFormat);
    check.setGap(metrics_.smallGutterSize);
    check.setMinTouchSize(metrics_.gridSize, metrics_.gridSize);
}

void BaseRoadmereTheme::setDarkTextCheckStyles(Button& check) const {
    // Must come first, because it sets the light text formats that the lines below replace. The
    // box's pictures and the gap are kept.
    setCheckStyles(check);
    check.setIconPosition(toolkit::IconPosition::Right);
    check.setTextFormat(formats_.darkUIElementFormat);
    check.setTextFormat(State::Disabled, formats_.darkUIDisabledElementFormat);
    check.setTextFormat(State::DisabledAndSelected, formats_.darkUIDisabledElementFormat);
}

} // namespace haulcraft
