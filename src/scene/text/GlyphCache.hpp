#pragma once

#include "scene/Color.hpp"
#include "scene/TexturePage.hpp"
#include "scene/text/Font.hpp"

#include <map>

namespace scene {

class Painter;

/// Glyphs on the graphics card, each rasterised at the very size and fraction of a pixel at which it is shown.
class GlyphCache {
public:
    /// Starts afresh when the graphics context was lost or the cache has grown too large.
    void beginFrame();

    /// `origin` is on the baseline, in the painter's current space.
    void draw(Painter& painter, const Font& font, std::uint32_t glyph, double size, Point origin, Color color);

private:
    /// Sizes and the shift are in quarters of a pixel.
    struct Key {
        const Font* font;
        std::uint32_t glyph;
        int width;
        int height;
        int shift;

        auto operator<=>(const Key&) const = default;
    };

    struct Slot {
        TexturePage* page = nullptr;
        Rect source;
        /// From the glyph's origin, in pixels.
        Rect target;
    };

    /// The row of the last page that is being filled.
    struct Shelf {
        int x = 0;
        int y = 0;
        int height = 0;
    };

    const Slot& find(const Key& key);
    Slot store(const Font::Raster& raster);
    Point reserve(int width, int height);

    std::map<Key, Slot> slots_;
    std::vector<std::unique_ptr<TexturePage>> pages_;
    platform::TextureId firstPageId_ = platform::TextureId::None;
    Shelf shelf_;
};

} // namespace scene
