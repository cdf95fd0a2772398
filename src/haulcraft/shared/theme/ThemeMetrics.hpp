#pragma once

#include "haulcraft/shared/utils/ScreenSize.hpp"

namespace haulcraft {

enum class ScreenShape { Ordinary, TabletLike, UltraWide };

/// The theme's sizes, in stage units. They follow from the screen's size class and its shape.
struct ThemeMetrics {
    static constexpr double THEME_SCALE_SMALL_SCREEN = 1.5;
    static constexpr double THEME_SCALE_MEDIUM_SCREEN = 1;
    static constexpr double THEME_SCALE_LARGE_SCREEN = 0.75;

    ThemeMetrics(ScreenSize size, ScreenShape screenShape);

    double themeScale() const { return scale / THEME_SCALE_SMALL_SCREEN; }
    /// The class that the scale stands for. An ultra-wide screen counts as small, whatever its diagonal.
    ScreenSize screenSize() const;

    ScreenShape shape;
    double scale = THEME_SCALE_SMALL_SCREEN;
    /// A further factor for font sizes only.
    double fontScaleModifier = 1;

    int gridSize = 0;
    int smallGutterSize = 0;
    int gutterSize = 0;
    int controlSize = 0;
    int smallControlSize = 0;
    int wideControlSize = 0;
    int popUpFillSize = 0;
    int calloutBackgroundMinSize = 0;
    int scrollBarGutterSize = 0;

    int smallFontSize = 0;
    int regularFontSize = 0;
    int largeFontSize = 0;
    int extraLargeFontSize = 0;

private:
    void initializeScale(ScreenSize size);
    void initializeDimensions();
    void initializeFontSizes();
};

} // namespace haulcraft
