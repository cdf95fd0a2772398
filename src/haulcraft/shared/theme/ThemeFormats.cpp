/*
 * Turns the font sizes in the metrics into finished text formats by pairing each size with a
 * typeface, a palette color, a weight and, for input fields, an alignment. All of it happens once,
 * in the constructor, so the metrics must have their final font sizes before they are passed in.
 */
#include "haulcraft/shared/theme/ThemeFormats.hpp"

#include "haulcraft/shared/theme/Fonts.hpp"
#include "haulcraft/shared/theme/ThemeColors.hpp"

namespace haulcraft {

ThemeFormats::ThemeFormats(const ThemeMetrics& metrics) {
    using namespace Fonts;
    using namespace ThemeColors;
    constexpr bool BOLD = true;
    const double small = metrics.smallFontSize;
    const double regular = metrics.regularFontSize;
    const double large = metrics.largeFontSize;
    const double extraLarge = metrics.extraLargeFontSize;
    // Sizes between and above the metrics' own are worked out here and not rounded. Regular 15 and
    // large 18 give a medium of 16.5, and an extra large of 25 gives a massive of 31.5.
    const double medium = (regular + large) / 2;
    const double massive = extraLarge * 1.26;

    headerElementFormat = {FONT_NAME, extraLarge, LIGHT_TEXT_COLOR};
    darkUIElementFormat = {FONT_NAME, regular, DARK_TEXT_COLOR, BOLD};
    lightUIElementFormat = {FONT_NAME, regular, LIGHT_TEXT_COLOR, BOLD};
    // A disabled format keeps the font, size and weight of its enabled partner and changes only
    // the color, so text keeps its measurements when a control is disabled.
    lightUIDisabledElementFormat = {FONT_NAME, regular, DISABLED_TEXT_COLOR, BOLD};
    darkUIDisabledElementFormat = {FONT_NAME, regular, DARK_DISABLED_TEXT_COLOR, BOLD};
    largeUIDarkElementFormat = {FONT_NAME, large, DARK_TEXT_COLOR, BOLD};
    largeUILightElementFormat = {FONT_NAME, large, LIGHT_TEXT_COLOR, BOLD};
    largeUIDarkDisabledElementFormat = {FONT_NAME, large, DARK_DISABLED_TEXT_COLOR, BOLD};
    largeUILightDisabledElementFormat = {FONT_NAME, large, DISABLED_TEXT_COLOR, BOLD};
    darkElementFormat = {FONT_NAME, regular, DARK_TEXT_COLOR};
    lightElementFormat = {FONT_NAME, regular, LIGHT_TEXT_COLOR};
    disabledElementFormat = {FONT_NAME, regular, DISABLED_TEXT_COLOR};
    smallDarkElementFormat = {FONT_NAME, small, DARK_TEXT_COLOR};
    largeDarkElementFormat = {FONT_NAME, large, DARK_TEXT_COLOR};
    largeLightElementFormat = {FONT_NAME, large, LIGHT_TEXT_COLOR};
    largeDisabledElementFormat = {FONT_NAME, large, DISABLED_TEXT_COLOR};
    italicElementFormat = {ITALIC_FONT_NAME, regular, DARK_TEXT_COLOR};
    largeItalicDarkElementFormat = {ITALIC_FONT_NAME, large, DARK_TEXT_COLOR};
    promptFormat = {LIGHT_FONT_NAME_CFF, regular, MID_TEXT_COLOR};
    presetElementFormat = {FONT_NAME, regular, MID_TEXT_COLOR, BOLD};
    mediumDarkElementFormat = {FONT_NAME, medium, DARK_TEXT_COLOR};
    mediumUILightElementFormat = {FONT_NAME, medium, LIGHT_TEXT_COLOR, BOLD};
    extraLargeBoldDarkElementFormat = {FONT_NAME, extraLarge, DARK_TEXT_COLOR, BOLD};
    massiveBoldDarkElementFormat = {FONT_NAME, massive, DARK_TEXT_COLOR, BOLD};

    // The weight has to be spelled out even when it is not bold, because the alignment comes after
    // it in the list.
    inputFormat = {SEMIBOLD_FONT_NAME, regular, DARK_TEXT_COLOR, !BOLD, scene::Align::Center};
    leftInputFormat = {SEMIBOLD_FONT_NAME, regular, DARK_TEXT_COLOR, BOLD, scene::Align::Start};

    // These two repeat formats assigned above, so they must stay below those assignments or they
    // would take over empty formats.
    centeredTextFormatStyleSet = darkElementFormat;
    lightTextFormatStyleSet = lightElementFormat;
}

} // namespace haulcraft
