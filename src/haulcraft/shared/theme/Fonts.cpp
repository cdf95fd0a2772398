/*
 * Registers the embedded Open Sans faces with a font library. A constant table pairs a family name
 * and style with a function that returns the font's bytes, and registerAll walks it from top to
 * bottom, so table order is registration order.
 */
#include "haulcraft/shared/theme/Fonts.hpp"

#include "scene/text/FontLibrary.hpp"

namespace embedded {
std::span<const std::uint8_t> openSansLight();
std::span<const std::uint8_t> openSansRegular();
std::span<const std::uint8_t> openSansSemibold();
std::span<const std::uint8_t> openSansBold();
std::span<const std::uint8_t> openSansItalic();
} // namespace embedded

namespace haulcraft::Fonts {
namespace {

using scene::FontStyle;

struct Face {
    const char* family;
    FontStyle style;
    // A function rather than the bytes themselves, which lets the table be constexpr while the
    // data is fetched during registration.
    std::span<const std::uint8_t> (*file)();
};

// The regular FONT_NAME row has to stay first. One file may serve several rows: openSansBold is
// both the Bold style of FONT_NAME and the Regular style of BOLD_FONT_NAME.
constexpr Face FACES[] = {
    {FONT_NAME, FontStyle::Regular, embedded::openSansRegular},
    {FONT_NAME, FontStyle::Bold, embedded::openSansBold},
    {FONT_NAME, FontStyle::Italic, embedded::openSansItalic},
    {LIGHT_FONT_NAME, FontStyle::Regular, embedded::openSansLight},
    {LIGHT_FONT_NAME_CFF, FontStyle::Regular, embedded::openSansItalic},
    {BOLD_FONT_NAME, FontStyle::Regular, embedded::openSansBold},
    {ITALIC_FONT_NAME, FontStyle::Regular, embedded::openSansItalic},
    {SEMIBOLD_FONT_NAME, FontStyle::Regular, embedded::openSansSemibold},
    {SEMIBOLD_FONT_NAME, FontStyle::Bold, embedded::openSansBold},
};

} // namespace

void registerAll(scene::FontLibrary& library) {
    for (const Face& face : FACES)
        library.registerFont(face.family, face.style, face.file());
}

} // namespace haulcraft::Fonts
