#pragma once

#include "scene/DisplayObject.hpp"
#include "scene/text/TextLayout.hpp"

namespace scene {

/// Text, rasterised at the size at which it is shown. It is as large as its text unless it is given a box width.
class TextField : public DisplayObject {
public:
    explicit TextField(std::string text = {}, TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(const std::string& text) { reshapeIf(update(text_, text)); }
    /// The text as it reads, without its markup.
    const std::string& plainText() const { return layout().plainText(); }

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format) { reshapeIf(update(format_, format)); }

    /// Whether the text holds markup: `<b>`, `<i>`, `<u>`, `<br>` and character entities.
    void setHtml(bool html) { reshapeIf(update(html_, html)); }

    /// The width within which the lines are aligned, and what becomes of a line that is longer.
    void setBoxWidth(std::optional<double> width) { update(boxWidth_, width); }
    void setOverflow(Overflow overflow) { update(overflow_, overflow); }

    /// The width of a white rim around the letters, which keeps them legible over a busy picture. It takes no room.
    void setHalo(double width) { update(halo_, width); }

    /// The size that the text would take if it had at most that width.
    Size measure(double maxWidth) const;
    const TextLayout& layout() const;

    Rect boundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter) const override;

private:
    void renderGlyphs(Painter& painter, Point shift, Color color) const;
    void renderHalo(Painter& painter) const;
    void reshapeIf(bool changed);
    TextLayout& shaped() const;

    std::string text_;
    TextFormat format_;
    bool html_ = false;
    double halo_ = 0;
    std::optional<double> boxWidth_;
    Overflow overflow_ = Overflow::Visible;
    mutable std::optional<TextLayout> layout_;
};

} // namespace scene
