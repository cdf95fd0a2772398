#pragma once

#include "scene/text/Markup.hpp"
#include "scene/text/TextFormat.hpp"

namespace scene {

class Font;
class FontLibrary;

/// What becomes of a line that is longer than its box.
enum class Overflow { Visible, Wrap, Ellipsis };

struct PlacedGlyph {
    const Font* font;
    std::uint32_t index;
    /// On the baseline.
    Point origin;
};

/// Text turned into glyphs, once, and flowed into lines as often as its box changes.
///
/// A single line is 1.2 times the font size high, with its capitals in the middle.
class TextLayout {
public:
    TextLayout(const std::vector<TextRun>& runs, const TextFormat& format, FontLibrary& fonts);

    /// An infinite box aligns the lines within the longest.
    void flow(double boxWidth, Overflow overflow);

    const std::string& plainText() const { return plainText_; }
    Size size() const { return size_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    bool isTruncated() const { return std::ranges::any_of(lines_, &Line::truncated); }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    const std::vector<Rect>& underlines() const { return underlines_; }

    /// For text of one line: how far from its start the caret stands before a character (counted in code points).
    double caretOffset(std::size_t character) const;

private:
    /// A glyph, or the white space that stands in for one.
    struct Cell {
        const Font* font;
        std::uint32_t glyph;
        char32_t code;
        std::size_t character;
        double advance;
        Point offset;
        bool underline;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        double width = 0;
        bool truncated = false;
    };

    void appendRun(const TextRun& run, const Font& font, std::size_t firstCharacter);
    void breakParagraph(std::size_t begin, std::size_t end, double boxWidth, Overflow overflow);
    Line wrapLine(std::size_t begin, std::size_t end, double boxWidth) const;
    std::size_t fittingEnd(std::size_t begin, std::size_t end, double boxWidth) const;
    double widthOf(std::size_t begin, std::size_t end) const;
    double advancePast(const Cell& cell, double x) const;
    void placeLine(const Line& line, Point start);

    double fontSize_;
    Align align_;
    double linePitch_;
    double firstBaseline_;
    std::string plainText_;
    std::vector<Cell> cells_;
    Cell ellipsis_{};

    std::optional<std::pair<double, Overflow>> flowedFor_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<Rect> underlines_;
    Size size_;
};

} // namespace scene
