/*
 * Shapes styled runs into cells once, then breaks the cells into lines and places glyphs and
 * underlines for a given box. The cells stay as the constructor left them, while `flow` rebuilds
 * all that depends on the width or the overflow. Breaking, measuring and placing all step through
 * `advancePast`, so they agree on where each cell ends. Until the first `flow` there are no lines
 * or glyphs and the size is not yet worked out.
 */
#include "scene/text/TextLayout.hpp"

#include "scene/text/FontLibrary.hpp"
#include "scene/text/Utf8.hpp"

namespace scene {
namespace {

// In ems.
constexpr double LINE_HEIGHT = 1.2;
constexpr double TAB_STOP = 2;
constexpr double UNDERLINE_DROP = 0.12;
constexpr double UNDERLINE_THICKNESS = 0.06;

/// Text has to fit a box that was measured from it, whatever rounding happened on the way.
constexpr double FIT_TOLERANCE = 1e-6;

bool isBlank(char32_t code) {
    return code <= U' ';
}

FontStyle styleOf(bool bold, bool italic) {
    // There is no style for both, so bold wins over italic.
    if (bold)
        return FontStyle::Bold;
    return italic ? FontStyle::Italic : FontStyle::Regular;
}

} // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, const TextFormat& format, FontLibrary& fonts)
    : fontSize_(format.size), align_(format.align) {
    const Font& base = fonts.find(format.font, styleOf(format.bold, false));
    linePitch_ = format.leading ? fontSize_ + *format.leading : fontSize_ * base.lineSpacing();
    firstBaseline_ = fontSize_ * (LINE_HEIGHT + base.capHeight()) / 2;

    // `cells_` has to be empty here: the ellipsis is shaped like any run, taken from the front and
    // cleared away before the text comes in.
    appendRun({"…"}, base, 0);
    ellipsis_ = cells_.front();
    cells_.clear();

    for (const TextRun& run : runs) {
        // Characters are numbered in code points across all runs, so `plainText_` may grow only
        // after the run was appended.
        appendRun(run, fonts.find(format.font, styleOf(format.bold || run.bold, run.italic)),
                  decodeUtf8(plainText_).size());
        plainText_ += run.text;
    }
}

void TextLayout::appendRun(const TextRun& run, const Font& font, std::size_t firstCharacter) {
    const std::u32string text = decodeUtf8(run.text);
    for (const Font::ShapedGlyph& glyph : font.shape(text)) {
        const char32_t code = text[glyph.character];
        // Control characters take no width of their own; a tab gets its width in `advancePast`.
        cells_.push_back({&font, glyph.index, code, firstCharacter + glyph.character,
                          code < U' ' ? 0 : glyph.advance * fontSize_, glyph.offset * fontSize_, run.underline});
    }
}

void TextLayout::flow(double boxWidth, Overflow overflow) {
    if (std::exchange(flowedFor_, std::pair{boxWidth, overflow}) == std::pair{boxWidth, overflow})
        return;

    lines_.clear();
    // Goes one step past the last cell to finish the last paragraph. Even empty text thus gives
    // one line, which the maximum below relies on, and a trailing line break gives an empty last
    // line.
    for (std::size_t begin = 0, end = 0; end <= cells_.size(); ++end) {
        if (end == cells_.size() || cells_[end].code == U'\n')
            breakParagraph(std::exchange(begin, end + 1), end, boxWidth + FIT_TOLERANCE, overflow);
    }
    size_ = {std::ranges::max(lines_, {}, &Line::width).width,
             fontSize_ * LINE_HEIGHT + (lineCount() - 1) * linePitch_};

    glyphs_.clear();
    underlines_.clear();
    const double room = std::isfinite(boxWidth) ? boxWidth : size_.width;
    for (int row = 0; row < lineCount(); ++row)
        placeLine(lines_[row], {(room - lines_[row].width) * shareOf(align_), firstBaseline_ + row * linePitch_});
}

double TextLayout::caretOffset(std::size_t character) const {
    // Needs cells in rising order of `character`. Inside a ligature the caret goes behind the
    // whole glyph, and past the end it gives the full width.
    const auto next = std::ranges::lower_bound(cells_, character, {}, &Cell::character);
    return widthOf(0, next - cells_.begin());
}

void TextLayout::breakParagraph(std::size_t begin, std::size_t end, double boxWidth, Overflow overflow) {
    while (overflow == Overflow::Wrap && fittingEnd(begin, end, boxWidth) < end) {
        lines_.push_back(wrapLine(begin, end, boxWidth));
        begin = lines_.back().end;
        // Blanks at a break are dropped, so the next line starts with something visible. If only
        // blanks are left, no further line is made.
        while (begin < end && isBlank(cells_[begin].code))
            ++begin;
        if (begin == end)
            return;
    }
    if (overflow == Overflow::Ellipsis && fittingEnd(begin, end, boxWidth) < end) {
        // Room for the ellipsis is set aside first; in a very narrow box the cut may equal
        // `begin`, which leaves the ellipsis alone.
        const std::size_t cut = fittingEnd(begin, end, boxWidth - ellipsis_.advance);
        lines_.push_back({begin, cut, widthOf(begin, cut) + ellipsis_.advance, true});
    } else {
        lines_.push_back({begin, end, widthOf(begin, end)});
    }
}

// Breaks at the last space or hyphen that fits; a word that is wider than the box is broken where it overflows.
TextLayout::Line TextLayout::wrapLine(std::size_t begin, std::size_t end, double boxWidth) const {
    const std::size_t fitting = fittingEnd(begin, end, boxWidth);
    std::size_t cut = fitting;
    // The caller makes sure that `fitting` is before `end`, so `cells_[cut]` exists. If four cells
    // of "ab cd" fit, the cut moves back from 4 to the space at 2 and the line is "ab".
    while (cut > begin && !isBlank(cells_[cut].code) && cells_[cut - 1].code != U'-')
        --cut;
    while (cut > begin && isBlank(cells_[cut - 1].code))
        --cut;
    // Takes at least one cell even if none fits, or the loop in `breakParagraph` would never end.
    if (cut == begin)
        cut = std::max(fitting, begin + 1);
    return {begin, cut, widthOf(begin, cut)};
}

std::size_t TextLayout::fittingEnd(std::size_t begin, std::size_t end, double boxWidth) const {
    double x = 0;
    while (begin < end && (x = advancePast(cells_[begin], x)) <= boxWidth)
        ++begin;
    return begin;
}

double TextLayout::widthOf(std::size_t begin, std::size_t end) const {
    double x = 0;
    for (std::size_t i = begin; i < end; ++i)
        x = advancePast(cells_[i], x);
    return x;
}

double TextLayout::advancePast(const Cell& cell, double x) const {
    const double tab = TAB_STOP * fontSize_;
    // Goes to the next multiple of two ems: at size 10, 13 leads to 20 and 20 leads to 40. The
    // tolerance lets a position just short of a stop through rounding count as on it.
    return cell.code == U'\t' ? (std::floor(x / tab + FIT_TOLERANCE) + 1) * tab : x + cell.advance;
}

void TextLayout::placeLine(const Line& line, Point start) {
    double x = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const Cell& cell = cells_[i];
        const Point pen = start + Point{x, 0};
        x = advancePast(cell, x);
        if (!isBlank(cell.code))
            glyphs_.push_back({cell.font, cell.glyph, pen + cell.offset});
        if (!cell.underline)
            continue;
        // A rectangle starts at the first underlined cell of a line or after a plain one, and the
        // cells that follow widen it. So `underlines_.back()` below belongs to this line.
        if (i == line.begin || !cells_[i - 1].underline)
            underlines_.push_back({pen.x, pen.y + UNDERLINE_DROP * fontSize_, 0, UNDERLINE_THICKNESS * fontSize_});
        underlines_.back().width = start.x + x - underlines_.back().x;
    }
    if (line.truncated)
        glyphs_.push_back({ellipsis_.font, ellipsis_.glyph, start + Point{x, 0}});
}

} // namespace scene
