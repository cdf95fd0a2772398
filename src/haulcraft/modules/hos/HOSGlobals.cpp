/*
 * Writes a colour set into static fields that the graphs share, so a call affects the whole
 * program and not one graph.
 */
#include "haulcraft/modules/hos/HOSGlobals.hpp"

#include "haulcraft/modules/hos/ui/HorizontalLineGraph.hpp"
#include "platform/Errors.hpp"

namespace haulcraft::hos {

void HOSGlobals::setTheme(std::string_view themeName) {
    // The check precedes every assignment, so a rejected name leaves the current colours
    // untouched.
    if (themeName != HOSConstants::THEME_4)
        throw platform::ArgumentError("Invalid theme name!");
    barColor = HOSConstants::DEFAULT_BAR_COLOR;
    barAlpha = 0.8;
    HorizontalLineGraph::backgroundColor = scene::WHITE;
    HorizontalLineGraph::barColor = barColor;
    HorizontalLineGraph::fontColor = scene::WHITE;
    HorizontalLineGraph::gridLineColor = 0xAAAAAA;
    HorizontalLineGraph::frameBackgroundColor = 0x383636;
}

} // namespace haulcraft::hos
