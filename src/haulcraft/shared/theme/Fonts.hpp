#pragma once

namespace scene {
class FontLibrary;
}

/// The font families that are compiled into the application.
namespace haulcraft::Fonts {

inline constexpr const char* FONT_NAME = "OpenSans";
inline constexpr const char* LIGHT_FONT_NAME = "OpenSansLight";
inline constexpr const char* LIGHT_FONT_NAME_CFF = "OpenSansLightItalic";
inline constexpr const char* BOLD_FONT_NAME = "OpenSansBold";
inline constexpr const char* ITALIC_FONT_NAME = "OpenSansItalic";
inline constexpr const char* SEMIBOLD_FONT_NAME = "OpenSansSemiBold";

/// `FONT_NAME` comes first, so it stands in for any family that is not listed here.
void registerAll(scene::FontLibrary& library);

} // namespace haulcraft::Fonts
