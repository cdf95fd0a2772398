#pragma once

#include "scene/Color.hpp"
#include "scene/DisplayObject.hpp"

#include <string>

namespace scene {

/// How text looks. A family that is not registered gives the first one that is.
struct TextFormat {
    std::string font;
    double size = 12;
    Color color = BLACK;
    bool bold = false;
    Align align = Align::Start;
    /// The distance between baselines, less the size. Without one the font's own line spacing holds.
    std::optional<double> leading;

    bool operator==(const TextFormat&) const = default;
};

} // namespace scene
