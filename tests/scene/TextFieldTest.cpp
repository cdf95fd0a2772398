/*
 * Checks how text is measured, broken into lines, aligned and decorated, mostly by reading the
 * layout of a field that is on no stage. Expected positions are not written down as numbers but
 * measured with widthOf on parts of the same text, so the tests don't depend on the metrics of one
 * font. The halo test does draw, and the last tests cover the steps before layout: parsing markup
 * and decoding UTF-8.
 */
#include "scene/TextField.hpp"

#include "scene/text/Utf8.hpp"
#include "support/StageTest.hpp"

namespace scene {
namespace {

using support::colorAt;
using testing::ElementsAre;

class Text : public support::StageTest {
protected:
    // Reads its text as markup, so tags and entities in the samples take effect. No box is set,
    // which lets a caller ask for the natural width first.
    static std::shared_ptr<TextField> field(std::string text, Align align = Align::Start) {
        auto made = make<TextField>(std::move(text), TextFormat{.size = 20, .align = align});
        made->setHtml(true);
        return made;
    }
    static double widthOf(std::string text) { return field(std::move(text))->width(); }
};

TEST_F(Text, IsKernedAndWiderInBold) {
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V"));
    EXPECT_GT(widthOf("<b>axle</b>"), widthOf("axle"));
}

TEST_F(Text, WrapsAtSpacesAndHyphensAndBreaksAWordOnlyWhenItMust) {
    // The box is exactly as wide as two words, which makes the first sample a test of the limit
    // itself.
    const double box = widthOf("fifth wheel");
    // A space at the end of a line takes no room, an empty line counts, and a hyphen is a place to
    // break. The row of W offers no such place and is cut between letters, here into three lines.
    for (const auto& [text, lines] : std::initializer_list<std::pair<const char*, int>>{{"fifth wheel", 1},
                                                                                        {"fifth wheel pin", 2},
                                                                                        {"fifth wheel ", 1},
                                                                                        {"a\n\nb", 3},
                                                                                        {"a<br>b", 2},
                                                                                        {"sleeper-berth", 2},
                                                                                        {"WWWWWWWWWWWW", 3}}) {
        const auto wrapped = field(text);
        wrapped->setBoxWidth(box);
        wrapped->setOverflow(Overflow::Wrap);
        EXPECT_EQ(wrapped->layout().lineCount(), lines) << text;
        // The small allowance absorbs rounding where a line fills the box exactly.
        EXPECT_LE(wrapped->layout().size().width, box + 1e-6) << text;
    }
}

TEST_F(Text, EndsInAnEllipsisOnlyWhenItDoesNotFit) {
    const auto name = field("Conventional sleeper");
    name->setOverflow(Overflow::Ellipsis);
    // A box of exactly the natural width still counts as fitting. At 100 the text is cut, and the
    // ellipsis itself has to find room within the 100.
    name->setBoxWidth(widthOf("Conventional sleeper"));
    EXPECT_FALSE(name->layout().isTruncated());
    name->setBoxWidth(100);
    EXPECT_TRUE(name->layout().isTruncated());
    EXPECT_LE(name->layout().size().width, 100);
}

TEST_F(Text, AlignsWithinItsBoxAndAtTabStops) {
    for (const Align align : {Align::Start, Align::Center, Align::End}) {
        const auto word = field("lb", align);
        word->setBoxWidth(100);
        // The free space is shared out by alignment, and the first glyph starts after its part of
        // it. The measured width of the word stands in for the line's width.
        EXPECT_DOUBLE_EQ(word->layout().glyphs().front().origin.x, (100 - widthOf("lb")) * shareOf(align));
    }
    // The letters before the tab differ in width, yet x ends at the same place: a tab leads to a
    // fixed stop and is no gap of constant size.
    EXPECT_DOUBLE_EQ(widthOf("i\tx"), widthOf("W\tx"));
}

TEST_F(Text, UnderlinesEachStretchOnce) {
    const auto title = field("a <u>two words</u> b");
    // The stretch contains a space, which must not split the line into one piece per word.
    ASSERT_EQ(title->layout().underlines().size(), 1);
    EXPECT_NEAR(title->layout().underlines().front().x, widthOf("a "), 1e-9);
    EXPECT_NEAR(title->layout().underlines().front().width, widthOf("two words"), 1e-9);
}

TEST_F(Text, AHaloClearsTheGroundBesideTheLettersAndLeavesThemWhole) {
    constexpr Color GROUND = 0x808080;
    addQuad(stage, {0, 0, WIDTH, HEIGHT}, GROUND);
    const auto letter = stage.addNew<TextField>("I", TextFormat{.size = 40, .bold = true});
    letter->setPosition(20, 0);
    letter->setHalo(4);
    const platform::Bitmap picture = engine.snapshot();
    const Point stem = letter->bounds().center();
    EXPECT_EQ(colorAt(picture, int(stem.x), int(stem.y)), BLACK);
    // Five pixels from the middle of the stem is past the letter but within the halo of 4; ten
    // pixels is beyond both. The black centre shows that the halo does not cover the letter.
    EXPECT_EQ(colorAt(picture, int(stem.x) + 5, int(stem.y)), WHITE);
    EXPECT_EQ(colorAt(picture, int(stem.x) + 10, int(stem.y)), GROUND);
}

TEST(Markup, NestsStyles) {
    // The flags of a run are bold, italic and underlined, in that order. The inner run keeps the
    // bold of the tag around it, and tag names may be written in capitals.
    EXPECT_THAT(
        parseMarkup("a<b>b<U>c</U></b><i>d</i>"),
        ElementsAre(TextRun{"a"}, TextRun{"b", true}, TextRun{"c", true, false, true}, TextRun{"d", false, true}));
}

TEST_F(Text, ReadsWithoutItsMarkup) {
    // Unknown tags and a closing tag without its opening one vanish, while an ampersand or a
    // less-than sign that starts nothing stays as text. The last sample goes through escapeMarkup,
    // which must escape the ampersand too, or the entity would turn into a bare sign.
    for (const auto& [markup, plain] :
         std::initializer_list<std::pair<std::string, std::string>>{{"&lt;b&gt; &amp; &quot;", "<b> & \""},
                                                                    {"R & D", "R & D"},
                                                                    {"<font size='3'>x</font></b>", "x"},
                                                                    {"1 < 2", "1 < 2"},
                                                                    {"", ""},
                                                                    {escapeMarkup("<u>&lt;"), "<u>&lt;"}})
        EXPECT_EQ(field(markup)->plainText(), plain);
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("90° – 🚚")), "90° – 🚚");
    // In turn a lead byte without its continuation, a continuation byte on its own, an overlong
    // form and a surrogate. Only the first decoded character is looked at, so the number of
    // replacements is left open.
    for (const char* malformed : {"\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80"})
        EXPECT_EQ(decodeUtf8(malformed).front(), U'\uFFFD');
}

} // namespace
} // namespace scene
