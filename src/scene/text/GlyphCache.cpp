/*
 * Draws glyphs from coverage bitmaps that are packed into texture pages. A draw turns the glyph's
 * size and position on screen into a key and looks up its slot; on a miss the glyph is rasterised,
 * given a place on the last page and uploaded. The painter then draws the slot's part of that
 * page. Slots hold plain pointers to pages, so both are dropped together.
 */
#include "scene/text/GlyphCache.hpp"

#include "platform/Numbers.hpp"
#include "scene/Engine.hpp"
#include "scene/Painter.hpp"

namespace scene {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr std::size_t MAX_KEPT_PAGES = 2;
constexpr int QUARTERS = 4;
/// Larger glyphs are rasterised at this size and stretched.
constexpr double MAX_PIXELS_PER_EM = 400;

platform::Bitmap blankBitmap(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height), platform::PixelFormat::Coverage};
}

platform::Bitmap blankPage() {
    return blankBitmap(PAGE_SIDE, PAGE_SIDE);
}

/// Inside a transparent border of one pixel that keeps the neighbours from bleeding in.
platform::Bitmap toBitmap(const Font::Raster& raster) {
    platform::Bitmap bitmap = blankBitmap(raster.width + 2, raster.height + 2);
    for (int y = 0; y < raster.height; ++y)
        std::copy_n(&raster.coverage[std::size_t(y) * raster.width], raster.width,
                    &bitmap.pixels[std::size_t(y + 1) * bitmap.width + 1]);
    return bitmap;
}

} // namespace

// The first page stands for all of them when the graphics card is asked. A page beyond the limit
// stays until the next call, so slots handed out in between keep their pages. `shelf_` needs no
// reset here, since `reserve` resets it with the first new page.
void GlyphCache::beginFrame() {
    if (pages_.empty() || (pages_.size() <= MAX_KEPT_PAGES && Engine::instance().gpu().lock()->holds(firstPageId_)))
        return;
    slots_.clear();
    pages_.clear();
}

void GlyphCache::draw(Painter& painter, const Font& font, std::uint32_t glyph, double size, Point origin, Color color) {
    const Matrix& toWindow = painter.toWindow();
    const Size pixels{size * toWindow.scaleX(), size * toWindow.scaleY()};
    const auto quarters = [](double perEm) {
        return platform::roundToInt(std::min(perEm, MAX_PIXELS_PER_EM) * QUARTERS);
    };
    Key key{&font, glyph, quarters(pixels.width), quarters(pixels.height), 0};
    if (key.width <= 0 || key.height <= 0)
        return;

    Matrix placement;
    if (toWindow.isUpright() && toWindow.a > 0 && toWindow.d > 0 &&
        std::max(pixels.width, pixels.height) <= MAX_PIXELS_PER_EM) {
        const Point at = toWindow.map(origin);
        const int x = platform::roundToInt(at.x * QUARTERS);
        // The second remainder keeps the shift from 0 to 3 for negative positions too: -1.25 gives
        // x = -5 and a shift of 3, so `tx` is -2, and -2 + 3/4 is -1.25 again.
        key.shift = (x % QUARTERS + QUARTERS) % QUARTERS;
        placement.tx = double(x - key.shift) / QUARTERS;
        placement.ty = platform::roundHalfUp(at.y);
    } else {
        // Scales the raster from the size in the key back to the size asked for. At size 500 and a
        // scale of 1 the key holds 400 * 4 = 1600, and the stretch is 500 * 4 / 1600 = 1.25.
        placement =
            Matrix{size * QUARTERS / key.width, 0, 0, size * QUARTERS / key.height, origin.x, origin.y}.then(toWindow);
    }
    if (const Slot& slot = find(key); slot.page)
        painter.drawPixels(*slot.page, slot.source, slot.target, placement, color);
}

const GlyphCache::Slot& GlyphCache::find(const Key& key) {
    const auto [entry, isNew] = slots_.try_emplace(key);
    if (isNew) {
        // Taken from the rounded key and not from the exact size, so the bitmap suits every draw
        // that shares the key.
        const Size pixels{double(key.width) / QUARTERS, double(key.height) / QUARTERS};
        entry->second = store(key.font->rasterize(key.glyph, pixels, double(key.shift) / QUARTERS));
    }
    return entry->second;
}

GlyphCache::Slot GlyphCache::store(const Font::Raster& raster) {
    if (raster.coverage.empty())
        return {};
    const platform::Bitmap bitmap = toBitmap(raster);
    const Point at = reserve(bitmap.width, bitmap.height);
    TexturePage& page = *pages_.back();
    Engine::instance().gpu().lock()->updateTexture(page.id(), int(at.x), int(at.y), bitmap);
    const Size size{double(bitmap.width), double(bitmap.height)};
    return {
        &page, {at.x, at.y, size.width, size.height}, {raster.left - 1.0, raster.top - 1.0, size.width, size.height}};
}

Point GlyphCache::reserve(int width, int height) {
    // A new row starts below the tallest bitmap of the last one. This comes before the test of the
    // height, because the new row may no longer fit on the page.
    if (shelf_.x + width > PAGE_SIDE)
        shelf_ = {0, shelf_.y + shelf_.height, 0};
    if (pages_.empty() || shelf_.y + height > PAGE_SIDE) {
        pages_.push_back(std::make_unique<TexturePage>(blankPage(), false, blankPage));
        firstPageId_ = pages_.front()->id();
        shelf_ = {};
    }
    const Point at{double(shelf_.x), double(shelf_.y)};
    shelf_.x += width;
    shelf_.height = std::max(shelf_.height, height);
    return at;
}

} // namespace scene
