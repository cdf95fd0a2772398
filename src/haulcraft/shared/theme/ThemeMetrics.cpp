/*
 * Works out the theme's sizes in three steps: the size class picks a scale and a font factor, the
 * screen's shape adjusts them, and the base sizes are then multiplied and rounded to whole units.
 * Each step reads what the one before it left in the members, so their order in the constructor
 * matters.
 */
#include "haulcraft/shared/theme/ThemeMetrics.hpp"

#include "platform/Log.hpp"
#include "platform/Numbers.hpp"

namespace haulcraft {

ThemeMetrics::ThemeMetrics(ScreenSize size, ScreenShape screenShape) : shape(screenShape) {
    initializeScale(size);
    initializeDimensions();
    initializeFontSizes();
}

ScreenSize ThemeMetrics::screenSize() const {
    // Exact comparison works because the scale is assigned straight from these constants. The
    // ultra-wide factor turns 0.75 into 0.6375, which matches neither constant and so falls
    // through to SMALL.
    if (scale == THEME_SCALE_LARGE_SCREEN)
        return ScreenSize::LARGE;
    return scale == THEME_SCALE_MEDIUM_SCREEN ? ScreenSize::MEDIUM : ScreenSize::SMALL;
}

void ThemeMetrics::initializeScale(ScreenSize size) {
    // SMALL has no branch: it keeps the member defaults, 1.5 and 1.
    if (size == ScreenSize::LARGE) {
        scale = THEME_SCALE_LARGE_SCREEN;
        fontScaleModifier = 1.5;
    } else if (size == ScreenSize::MEDIUM) {
        scale = THEME_SCALE_MEDIUM_SCREEN;
        fontScaleModifier = 1.25;
    }
    platform::trace("[BaseRoadmereTheme] SCALE: " + platform::numberText(scale));
}

void ThemeMetrics::initializeDimensions() {
    if (shape == ScreenShape::UltraWide) {
        // Must come before any size is computed. A medium ultra-wide screen gets 1 * 0.85, so the
        // grid is 22 * 0.85 = 18.7, rounded to 19.
        scale *= 0.85;
        fontScaleModifier *= 0.9;
    } else if (shape == ScreenShape::TabletLike) {
        fontScaleModifier *= 1.1;
    }
    const auto scaled = [&](double base) { return platform::roundToInt(base * scale); };
    gridSize = scaled(22);
    smallGutterSize = scaled(6);
    gutterSize = scaled(14);
    controlSize = scaled(28);
    smallControlSize = scaled(22);
    popUpFillSize = scaled(552);
    calloutBackgroundMinSize = scaled(11);
    scrollBarGutterSize = scaled(4);
    // Built from the rounded sizes, so it spans exactly three grid cells and two gutters: 3 * 22 +
    // 2 * 14 = 94 at scale 1.
    wideControlSize = 3 * gridSize + 2 * gutterSize;
}

void ThemeMetrics::initializeFontSizes() {
    const auto scaled = [&](double base) { return platform::roundToInt(base * scale * fontScaleModifier); };
    smallFontSize = scaled(11);
    regularFontSize = scaled(13);
    largeFontSize = scaled(16);
    extraLargeFontSize = scaled(20);
}

} // namespace haulcraft
