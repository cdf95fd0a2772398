#pragma once

#include "haulcraft/shared/theme/ThemeColors.hpp"
#include "toolkit/Skin.hpp"

/// The skins that several looks are made of.
namespace haulcraft::Skins {

inline std::shared_ptr<toolkit::Skin> plain(scene::Color color, double width = 1, double height = 1) {
    auto skin = scene::make<toolkit::Skin>(color);
    skin->setSize(width, height);
    return skin;
}

inline std::shared_ptr<toolkit::Skin> textured(const scene::TexturePtr& texture, double width, double height) {
    auto skin = scene::make<toolkit::Skin>(texture);
    skin->setSize(width, height);
    return skin;
}

/// A colour that turns grey while its button is pressed or disabled.
inline std::shared_ptr<toolkit::Skin> button(scene::Color color, double width = 1, double height = 1) {
    auto skin = plain(color, width, height);
    skin->setColorFor(toolkit::State::Down, ThemeColors::BUTTON_DOWN_COLOR);
    skin->setColorFor(toolkit::State::Disabled, ThemeColors::BUTTON_DISABLED_COLOR);
    return skin;
}

} // namespace haulcraft::Skins
