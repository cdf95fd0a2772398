#pragma once

#include "scene/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace scene {

/// One face of a typeface. Its measures are in ems and unhinted, so text breaks alike on every screen.
class Font {
public:
    struct ShapedGlyph {
        std::uint32_t index = 0;
        /// The position in the text of the first character that it shows.
        std::size_t character = 0;
        double advance = 0;
        Point offset;
    };

    /// A glyph's coverage, one byte per pixel, and where its top left corner lies from the glyph's origin.
    struct Raster {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// The font file has to outlive the font.
    explicit Font(std::span<const std::uint8_t> file);
    ~Font();

    double lineSpacing() const;
    double capHeight() const;

    std::vector<ShapedGlyph> shape(std::u32string_view text) const;
    /// `shift` moves the glyph right by a fraction of a pixel.
    Raster rasterize(std::uint32_t glyph, Size pixelsPerEm, double shift) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

} // namespace scene
