/*
 * Styles the controls that show or take a value: progress bars, sliders with their tracks and
 * nubs, and text inputs. bindValueStyles ties each style method to a control type, either as its
 * default or under a style name. The methods then build skins from the theme's metrics, textures
 * and formats. Variants call a base method first and override parts of it afterwards, so the order
 * of calls within them matters.
 */
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "haulcraft/shared/theme/Skins.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "toolkit/ProgressBar.hpp"
#include "toolkit/Slider.hpp"
#include "toolkit/TextInput.hpp"

namespace haulcraft {
namespace {

using namespace ThemeColors;
using toolkit::Button;
using toolkit::ProgressBar;
using toolkit::State;
using toolkit::TextInput;

// These names link two places: setSliderStyles gives them to a slider's tracks, and
// bindValueStyles maps them to the track styles. Both must use the same text.
constexpr std::string_view MINIMUM_TRACK = "vertical-slider-minimum-track";
constexpr std::string_view MAXIMUM_TRACK = "vertical-slider-maximum-track";

void setEditorFormat(TextInput& input, const scene::TextFormat& format) {
    // The format is captured by value, so the factory stays usable after the reference passed in
    // here is gone.
    input.setTextEditorFactory([format] { return scene::make<toolkit::TextEditor>(format); });
}

// The sunken background shared by progress bars and slider tracks, with its own texture for the
// disabled state.
std::shared_ptr<toolkit::Skin> troughSkin(const ThemeTextures& textures, double width, double height) {
    auto skin = Skins::textured(textures.backgroundSkinTexture, width, height);
    skin->setLookFor(State::Disabled, textures.backgroundDisabledSkinTexture);
    return skin;
}

} // namespace

void BaseRoadmereTheme::bindValueStyles() {
    using namespace StyleNames;
    using Theme = BaseRoadmereTheme;
    // A default binding carries no style name; the named ones below are for controls that ask for
    // that particular look.
    bindDefault<ProgressBar>(&Theme::setProgressBarStyles);
    bind<ProgressBar>(BAR_GAUGE, &Theme::setBarGaugeProgressBarStyles);
    bindDefault<toolkit::Slider>(&Theme::setSliderStyles);
    bind<Button>(MINIMUM_TRACK, &Theme::setVerticalSliderMinimumTrackStyles);
    bind<Button>(MAXIMUM_TRACK, &Theme::setVerticalSliderMaximumTrackStyles);
    bind<Button>(STEERING_SLIDER_NUB, &Theme::setSteeringSliderNubStyles);
    bind<Button>(ACCELERATION_SLIDER_NUB, &Theme::setAccelerationSliderNubStyles);
    bindDefault<TextInput>(&Theme::setTextInputStyles);
    bind<TextInput>(PRESET_NAME_TEXT_INPUT, &Theme::setPresetNameTextInputStyles);
}

void BaseRoadmereTheme::setProgressBarStyles(ProgressBar& bar) const {
    // The fill starts 1 unit wide. Its height is three quarters of the trough's, 16.5 for a
    // control size of 22.
    const auto fill = Skins::plain(0x5BB5E1, 1, metrics_.smallControlSize * 0.75);
    fill->setLookFor(State::Disabled, textures_.buttonDisabledSkinTexture);
    bar.setBackground(troughSkin(textures_, metrics_.wideControlSize, metrics_.smallControlSize));
    bar.setFill(fill);
    bar.setPadding(3);
}

// A flat variant made of plain quads: it has no disabled look and sets no padding, and its fill is
// as high as its background.
void BaseRoadmereTheme::setBarGaugeProgressBarStyles(ProgressBar& bar) const {
    bar.setBackground(scene::make<scene::Quad>(metrics_.smallControlSize, metrics_.smallControlSize, FADED_GREEN));
    bar.setFill(scene::make<scene::Quad>(1, metrics_.smallControlSize, GREEN));
}

void BaseRoadmereTheme::setSliderStyles(toolkit::Slider& slider) const {
    // The track is split into two buttons, one on each side of the thumb, which is why two style
    // names follow.
    slider.setSplitTrack(true);
    slider.setMinimumTrackStyleName(MINIMUM_TRACK);
    slider.setMaximumTrackStyleName(MAXIMUM_TRACK);
}

void BaseRoadmereTheme::setVerticalSliderMinimumTrackStyles(Button& track) const {
    track.setBackground(troughSkin(textures_, metrics_.smallGutterSize, metrics_.wideControlSize));
}

void BaseRoadmereTheme::setVerticalSliderMaximumTrackStyles(Button& track) const {
    // Both halves look the same, so a change to the minimum track carries over to this one.
    setVerticalSliderMinimumTrackStyles(track);
}

void BaseRoadmereTheme::setSliderNubStyles(Button& nub) const {
    setBaseButtonStyles(nub);
    // The divisor, the average of 1 and the theme scale, softens the shrinking on larger screens.
    // At scale 1 the theme scale is 1 / 1.5, the divisor about 0.833 and the side 22 * 3 / 0.833 =
    // 79 instead of 66. At scale 1.5 the divisor is 1.
    const int side = platform::toInt(metrics_.gridSize * 3 / ((1 + themeScale()) / 2));
    // Set after the base button styles, so that this image is the background that stays.
    nub.setBackground(scene::make<scene::Image>(textures_.sliderNubTexture, GREEN));
    nub.setSize(side, side);
}

void BaseRoadmereTheme::setSteeringSliderNubStyles(Button& nub) const {
    setSliderNubStyles(nub);
    // The icon is sized from the nub's width, so setSliderNubStyles must have set the size first.
    nub.setIcon(icon("SteeringIcon", nub.width() / 2));
}

void BaseRoadmereTheme::setAccelerationSliderNubStyles(Button& nub) const {
    setSliderNubStyles(nub);
    nub.setIcon(icon("GasPedalIcon", nub.width() / 2));
}

void BaseRoadmereTheme::setBaseTextInputStyles(TextInput& input) const {
    const auto skin = Skins::textured(textures_.textInputTexture, metrics_.wideControlSize, metrics_.controlSize);
    skin->setColorFor(State::Disabled, BUTTON_DISABLED_COLOR);
    // Focus swaps the texture, whereas the disabled state above only changes the color.
    skin->setLookFor(State::Focused, textures_.textInputFocusedTexture);
    input.setBackground(skin);
    // The second minimum exceeds the skin's own height: 42 for a control size of 28.
    input.setMinSize(metrics_.controlSize, 1.5 * metrics_.controlSize);
    input.setMinTouchSize(metrics_.controlSize, metrics_.gridSize);
    input.setPaddingLeft(metrics_.smallGutterSize);
    input.setPaddingRight(metrics_.smallGutterSize);
    setEditorFormat(input, formats_.inputFormat);
}

void BaseRoadmereTheme::setTextInputStyles(TextInput& input) const {
    setBaseTextInputStyles(input);
}

void BaseRoadmereTheme::setPresetNameTextInputStyles(TextInput& input) const {
    setBaseTextInputStyles(input);
    // Replaces the editor factory that the base styles have just set, so it must come after them.
    // The left padding below is replaced too, with a fixed 10 that does not follow the scale,
    // while the right padding stays.
    setEditorFormat(input, formats_.leftInputFormat);
    input.setPaddingLeft(10);
}

void BaseRoadmereTheme::setCustomNumericStepperStyles(toolkit::Control& stepper) const {
    // Sets the focus indicator and nothing else.
    stepper.setFocusIndicator(focusSkinFactory());
}

} // namespace haulcraft
