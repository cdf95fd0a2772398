#pragma once

#include "scene/Color.hpp"

#include <string>

namespace scene {
class DisplayObject;
}

namespace haulcraft::parking {

/// Gives controls a text that shows while the mouse hovers over them.
class TooltipDecorator {
public:
    static constexpr scene::Color TOOLTIP_BACKGROUND_COLOR = 0xF3F2E0;

    TooltipDecorator() = delete;

    /// Replaces the object's tooltip, and does not keep the object alive. Does nothing on a touch screen.
    static void addTooltip(scene::DisplayObject& object, const std::string& text);
    static void clear();
};

} // namespace haulcraft::parking
