#include "scene/TextField.hpp"

#include "platform/Numbers.hpp"
#include "scene/Engine.hpp"
#include "scene/Painter.hpp"
#include "scene/text/GlyphCache.hpp"

namespace scene {

TextField::TextField(std::string text, TextFormat format) : text_(std::move(text)), format_(std::move(format)) {}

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
    const double margin = format_.size / 2;
    if (painter.isClippedAway(boundsUnder({}).inflated(text.size().width + margin, margin)))
        return;
    for (const PlacedGlyph& glyph : text.glyphs())
        painter.glyphs().draw(painter, *glyph.font, glyph.index, format_.size, glyph.origin, format_.color);
    for (const Rect& underline : text.underlines())
        painter.fill(underline, format_.color);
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
