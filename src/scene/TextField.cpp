/*
 * Draws a text from a `TextLayout` that is built on first use and kept in `layout_`. Changes to
 * the text, format or markup flag drop it, while box width and overflow only enter the line flow,
 * which `measure` and `layout` run on each call. Bounds and rendering read the result through
 * `layout()`.
 */
#include "scene/TextField.hpp"

#include "platform/Numbers.hpp"
#include "scene/Engine.hpp"
#include "scene/Painter.hpp"
#include "scene/text/GlyphCache.hpp"

#include <numbers>

namespace scene {

TextField::TextField(std::string text, TextFormat format) : text_(std::move(text)), format_(std::move(format)) {}

// Leaves the kept layout flowed at `maxWidth`, which a reference taken earlier from `layout()`
// sees too. The next `layout()` call flows it back to the box width.
Size TextField::measure(double maxWidth) const {
    shaped().flow(maxWidth, overflow_);
    return layout_->size();
}

const TextLayout& TextField::layout() const {
    shaped().flow(boxWidth_.value_or(platform::INFINITE), overflow_);
    return *layout_;
}

Rect TextField::boundsUnder(const Matrix& matrix) const {
    const Size size = layout().size();
    return matrix.map(Rect{0, 0, boxWidth_.value_or(size.width), size.height});
}

void TextField::render(Painter& painter) const {
    const TextLayout& text = layout();
    // A line may stick out of a narrower box, so the culling area grows sideways by the whole text
    // width as well.
    const double margin = format_.size / 2;
    if (painter.isClippedAway(boundsUnder({}).inflated(text.size().width + margin, margin)))
        return;
    // The rim goes first, so that the letters cover its inner part.
    if (halo_ > 0)
        renderHalo(painter);
    renderGlyphs(painter, {}, format_.color);
    for (const Rect& underline : text.underlines())
        painter.fill(underline, format_.color);
}

void TextField::renderGlyphs(Painter& painter, Point shift, Color color) const {
    for (const PlacedGlyph& glyph : layout().glyphs())
        painter.glyphs().draw(painter, *glyph.font, glyph.index, format_.size, glyph.origin + shift, color);
}

// Two rings of copies, since one leaves gaps beside strokes that are thinner than the rim.
void TextField::renderHalo(Painter& painter) const {
    constexpr int COPIES_PER_RING = 12;
    // A halo of 4 gives radii 2 and 4, with copies 30 degrees apart.
    for (const double radius : {halo_ / 2, halo_}) {
        for (int copy = 0; copy < COPIES_PER_RING; ++copy) {
            const double angle = 2 * std::numbers::pi * copy / COPIES_PER_RING;
            renderGlyphs(painter, Point{std::cos(angle), std::sin(angle)} * radius, WHITE);
        }
    }
}

void TextField::reshapeIf(bool changed) {
    if (changed)
        layout_.reset();
}

TextLayout& TextField::shaped() const {
    if (!layout_)
        layout_.emplace(html_ ? parseMarkup(text_) : std::vector<TextRun>{{text_}}, format_,
                        Engine::instance().fonts());
    return *layout_;
}

} // namespace scene
