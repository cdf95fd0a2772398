/*
 * Bundles the theme's text formats into one struct, so that style code picks a finished format
 * instead of combining font, size and color itself. The constructor fills all the members from a
 * set of metrics, and the struct keeps no link to those metrics afterwards.
 */
#pragma once

#include "haulcraft/shared/theme/ThemeMetrics.hpp"
#include "scene/text/TextFormat.hpp"

namespace haulcraft {

/// The theme's text formats. The "UI" ones are bold.
struct ThemeFormats {
    // Reads only the four font sizes. Later changes to the metrics do not reach the formats, so a
    // new scale needs a new object.
    explicit ThemeFormats(const ThemeMetrics& metrics);

    scene::TextFormat headerElementFormat;
    scene::TextFormat darkUIElementFormat;
    scene::TextFormat lightUIElementFormat;
    scene::TextFormat lightUIDisabledElementFormat;
    scene::TextFormat darkUIDisabledElementFormat;
    scene::TextFormat largeUIDarkElementFormat;
    scene::TextFormat largeUILightElementFormat;
    scene::TextFormat largeUIDarkDisabledElementFormat;
    scene::TextFormat largeUILightDisabledElementFormat;
    scene::TextFormat darkElementFormat;
    scene::TextFormat lightElementFormat;
    scene::TextFormat disabledElementFormat;
    scene::TextFormat smallDarkElementFormat;
    scene::TextFormat largeDarkElementFormat;
    scene::TextFormat largeLightElementFormat;
    scene::TextFormat largeDisabledElementFormat;
    scene::TextFormat italicElementFormat;
    scene::TextFormat largeItalicDarkElementFormat;
    scene::TextFormat promptFormat;
    // Bold as well, although its name lacks the "UI" mark.
    scene::TextFormat presetElementFormat;
    scene::TextFormat mediumDarkElementFormat;
    scene::TextFormat mediumUILightElementFormat;
    scene::TextFormat extraLargeBoldDarkElementFormat;
    scene::TextFormat massiveBoldDarkElementFormat;

    scene::TextFormat inputFormat;
    scene::TextFormat leftInputFormat;

    // Starts out equal to darkElementFormat, and the next one to lightElementFormat.
    scene::TextFormat centeredTextFormatStyleSet;
    scene::TextFormat lightTextFormatStyleSet;
};

} // namespace haulcraft
