#pragma once

#include "haulcraft/modules/hos/HOSConstants.hpp"

namespace haulcraft::hos {

/// The colours of the duty-log graph that other controls match.
struct HOSGlobals {
    HOSGlobals() = delete;

    static inline scene::Color barColor = HOSConstants::DEFAULT_BAR_COLOR;
    /// The bar of the entry that is being edited.
    static inline scene::Color activeBarColor = 0x4CC4FF;
    static inline double barAlpha = 0.8;

    /// Chooses the colour set of the graphs that are built from now on.
    static void setTheme(std::string_view themeName);
};

} // namespace haulcraft::hos
