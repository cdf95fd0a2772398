/*
 * Draws small scenes and checks the pixels, either at chosen points through colorAt or over the
 * whole picture through greyShare. The expected positions follow from the offsets, clips and
 * scales that each scene sets up, with white as the empty ground. One test counts the batches of a
 * frame instead, because sharing a texture leaves no trace in the pixels.
 */
#include "scene/Image.hpp"
#include "scene/TextField.hpp"
#include "support/StageTest.hpp"

#include <set>

namespace scene {
namespace {

using Pixels = support::StageTest;
using support::colorAt;

constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;

/// 12 pixels square: blue inside a red border of 3.
TexturePtr framedTexture() {
    // The page receives the finished pixels and also this function, which captures nothing and can
    // therefore be called again at any later time.
    const auto paint = [] {
        platform::Bitmap bitmap{12, 12};
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                // Columns and rows 0 to 2 and 9 to 11 are red, 3 to 8 blue. Blue is the complement
                // of red, so no pixel mixes the two.
                const std::uint8_t red = std::min(x, y) < 3 || std::max(x, y) >= 9 ? 255 : 0;
                bitmap.pixels.insert(bitmap.pixels.end(), {red, 0, std::uint8_t(255 - red), 255});
            }
        }
        return bitmap;
    };
    return std::make_shared<Texture>(std::make_shared<TexturePage>(paint(), false, paint));
}

/// The number of pixels that are neither black nor white, as a share of those that are not white.
double greyShare(const platform::Bitmap& picture) {
    // Judges by the red channel alone, which suffices for black on white. Values up to 16 and from
    // 240 up are not counted as grey. A blank picture gives 0 / 0, which is NaN and fails the
    // comparisons below.
    int inked = 0;
    int grey = 0;
    for (std::size_t at = 0; at < picture.pixels.size(); at += 4) {
        inked += picture.pixels[at] != 255;
        grey += picture.pixels[at] > 16 && picture.pixels[at] < 240;
    }
    return double(grey) / inked;
}

TEST_F(Pixels, AScale9ImageKeepsItsBorderWhenStretched) {
    const auto image = stage.addNew<Image>(framedTexture());
    // The grid cuts off corners of 4 pixels: 3 red and 1 blue. They keep their size, so at a width
    // of 180 the right border covers 177 to 179. Stretched as a whole, by 180 / 12 = 15, the
    // border would be 45 wide and the pixel at 3 would be red.
    image->setScale9Grid({4, 4, 4, 4});
    image->setSize(180, 80);
    const platform::Bitmap picture = engine.snapshot();
    for (const auto& [x, y, color] : std::initializer_list<std::tuple<int, int, Color>>{{2, 40, RED},
                                                                                        {3, 40, BLUE},
                                                                                        {176, 40, BLUE},
                                                                                        {177, 40, RED},
                                                                                        {180, 40, WHITE},
                                                                                        {90, 2, RED},
                                                                                        {90, 76, BLUE},
                                                                                        {90, 77, RED}})
        EXPECT_EQ(colorAt(picture, x, y), color) << x << ", " << y;
}

TEST_F(Pixels, NestedClipsAndAlphasCombine) {
    const auto group = stage.addNew<Sprite>();
    group->setPosition(10, 0);
    group->setClipRect(Rect{0, 0, 50, 100});
    group->setAlpha(0.5);
    const auto quad = addQuad(*group, {0, 0, 150, 100});
    quad->setClipRect(Rect{20, 0, 100, 100});
    quad->setAlpha(0.4);
    addQuad(stage, {150, 0, 10, 10}, RED);

    const platform::Bitmap picture = engine.snapshot();
    // On the stage the group's clip spans 10 to 60 and the quad's 30 to 130, which leaves 30 to
    // 60. The alphas multiply to 0.5 * 0.4 = 0.2, so black over white gives 255 * 0.8 = 204, or
    // 0xCC.
    EXPECT_EQ(colorAt(picture, 29, 5), WHITE);
    EXPECT_EQ(colorAt(picture, 30, 5), 0xCCCCCC);
    EXPECT_EQ(colorAt(picture, 59, 5), 0xCCCCCC);
    EXPECT_EQ(colorAt(picture, 60, 5), WHITE);
    // Drawn after the group and outside it, so neither the clip nor the alpha may carry over.
    EXPECT_EQ(colorAt(picture, 155, 5), RED);
}

TEST_F(Pixels, UprightEdgesAreCrispAndRotatedOnesSmooth) {
    const auto quad = addQuad(stage, {20.4, 20.6, 150, 40});
    // The fractional position must not leave half-covered pixels along an upright edge.
    EXPECT_EQ(greyShare(engine.snapshot()), 0);

    quad->setRotation(0.02);
    const platform::Bitmap picture = engine.snapshot();
    std::set<Color> shadesAlongTheEdge;
    // The top edge falls by 0.02 per pixel from 20.6, so it crosses row 22 between about x = 90
    // and x = 140. Coverage changes slowly over those 50 columns, which is why more than 30 shades
    // can be asked for.
    for (int x = 25; x < 160; ++x)
        shadesAlongTheEdge.insert(colorAt(picture, x, 22));
    EXPECT_GT(shadesAlongTheEdge.size(), 30);
}

TEST_F(Pixels, ScaledTextIsAsSharpAsTextOfThatSize) {
    const auto field = stage.addNew<TextField>("Haul", TextFormat{.size = 64});
    const double native = greyShare(engine.snapshot());
    field->setFormat({.size = 16});
    // 16 * 4 gives the same 64 as before. Enlarging glyphs drawn at 16 would blur their edges and
    // raise the share of grey.
    field->setScale(4);
    EXPECT_NEAR(greyShare(engine.snapshot()), native, 0.02);
}

TEST_F(Pixels, ShapesAndGlyphsThatShareATextureGoOutTogether) {
    // Made once and shared, since another call would give another page. One batch is for the
    // images, the other for the glyphs of the three words.
    const TexturePtr texture = framedTexture();
    for (int i = 0; i < 5; ++i)
        stage.addNew<Image>(texture)->setX(i * 20);
    for (const char* word : {"steer", "drive", "trailer"})
        stage.addNew<TextField>(word);
    EXPECT_EQ(engine.buildFrame().batches.size(), 2);
}

TEST_F(Pixels, EverythingComesBackAfterALostContext) {
    stage.addNew<Image>(framedTexture());
    stage.addNew<TextField>("Tandems", TextFormat{.size = 30})->setY(40);
    const platform::Bitmap before = engine.snapshot();
    // An image and a text are both on the stage, so pixels that came from a bitmap and pixels that
    // came from glyphs have to return.
    window.loseContext();
    EXPECT_TRUE(engine.snapshot().pixels == before.pixels);
}

} // namespace
} // namespace scene
