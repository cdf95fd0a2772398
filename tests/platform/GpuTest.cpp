/*
 * Draws small frames into a 64 by 48 window and checks single pixels read back from it. The
 * fixture's helpers append quads and batches to one shared frame, and pixel() draws that frame
 * afresh before each reading. A texture change between two readings therefore shows without
 * rebuilding the frame, while quads pile up until a test clears them.
 */
#include "platform/Gpu.hpp"

#include "platform/Errors.hpp"
#include "platform/Window.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Color = std::array<std::uint8_t, 4>;

constexpr Color BLACK{0, 0, 0, 255};
constexpr Color WHITE{255, 255, 255, 255};
constexpr Color RED{255, 0, 0, 255};
constexpr Color BLUE{0, 0, 255, 255};
constexpr PixelRect WHOLE{0, 0, 64, 48};

// The height follows from the number of colours, so that number has to be a multiple of the width:
// 64 colours at width 8 make 8 rows.
Bitmap bitmapOf(int width, const std::vector<Color>& colors) {
    Bitmap bitmap{width, static_cast<int>(colors.size()) / width};
    for (const Color& color : colors)
        bitmap.pixels.insert(bitmap.pixels.end(), color.begin(), color.end());
    return bitmap;
}

class GpuTest : public testing::Test {
protected:
    // Appends the corners in the order top left, top right, bottom right, bottom left. The texture
    // coordinates run from 0 to 1 whatever the area's size, so a texture is stretched over the
    // quad.
    void addQuad(const PixelRect& area, Color color) {
        for (const auto& [u, v] : {std::pair{0.F, 0.F}, {1, 0}, {1, 1}, {0, 1}})
            frame.vertices.push_back({area.x + u * area.width, area.y + v * area.height, u, v, color});
    }

    void addBatch(const PixelRect& area, Color color, DrawBatch batch = {.clip = WHOLE}) {
        // Has to be taken before addQuad() appends its four vertices; afterwards it would point
        // one quad too far.
        batch.firstQuad = frame.vertices.size() / 4;
        batch.quadCount = 1;
        frame.batches.push_back(batch);
        addQuad(area, color);
    }

    Color pixel(int x, int y) {
        gpu.draw(frame, window.width(), window.height());
        const Bitmap picture = gpu.readPixels(window.width(), window.height());
        const std::uint8_t* bytes = &picture.pixels.at(4 * (y * picture.width + x));
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    Window window{Screen{WHOLE.width, WHOLE.height}};
    Gpu& gpu = window.gpu();
    Frame frame{.viewport = WHOLE};
};

TEST_F(GpuTest, LetterboxesAndClipsFromTheTopLeft) {
    // The viewport covers rows 4 to 33 and the clip columns 10 to 14 of rows 6 to 10, both counted
    // from the window's top. Outside the viewport is black; inside it, where the clip stops the
    // quad, the white ground shows.
    frame.viewport = {0, 4, 64, 30};
    addBatch(WHOLE, RED, {.opaque = true, .clip = {10, 6, 5, 5}});

    EXPECT_EQ(pixel(12, 3), BLACK);
    EXPECT_EQ(pixel(12, 5), WHITE);
    EXPECT_EQ(pixel(10, 6), RED);
    EXPECT_EQ(pixel(14, 10), RED);
    EXPECT_EQ(pixel(15, 10), WHITE);
    EXPECT_EQ(pixel(12, 34), BLACK);
}

TEST_F(GpuTest, BlendsPremultipliedColours) {
    addBatch(WHOLE, BLUE, {.opaque = true, .clip = WHOLE});
    addBatch(WHOLE, {128, 0, 0, 128});

    // The source is added as it is and the ground is scaled by 1 - 128/255, so 255 blue leaves 127
    // and the alpha is full again.
    EXPECT_EQ(pixel(1, 1), (Color{128, 0, 127, 255}));
}

TEST_F(GpuTest, DrawsTexturesUprightTintedAndUpdated) {
    const TextureId texture = gpu.createTexture(bitmapOf(1, {WHITE, BLUE}), false);
    // Two texels over 48 rows meet between rows 23 and 24. The magenta tint multiplies them: white
    // turns magenta, while blue and red pass unchanged.
    addBatch(WHOLE, {255, 0, 255, 255}, {.texture = texture, .smoothing = Smoothing::None, .clip = WHOLE});
    EXPECT_EQ(pixel(5, 23), (Color{255, 0, 255, 255}));
    EXPECT_EQ(pixel(5, 24), BLUE);

    gpu.updateTexture(texture, 0, 1, bitmapOf(1, {RED}));
    EXPECT_EQ(pixel(5, 24), RED);
}

TEST_F(GpuTest, CoverageTexturesTintByTheirCoverageWhateverTheirWidth) {
    // Rows of three bytes: the second starts at the fourth byte, with no padding before it.
    const TextureId texture = gpu.createTexture({3, 2, {255, 64, 0, 0, 255, 0}, PixelFormat::Coverage}, false);
    // Each texel is about 21 pixels wide, so x = 0, 30 and 60 fall into the three columns.
    // Coverage 64 of blue over white takes 64 from red and leaves blue at 255.
    addBatch(WHOLE, BLUE, {.texture = texture, .smoothing = Smoothing::None, .clip = WHOLE});
    EXPECT_EQ(pixel(0, 0), BLUE);
    EXPECT_NEAR(pixel(30, 0)[0], 255 - 64, 1);
    EXPECT_EQ(pixel(30, 0)[2], 255);
    EXPECT_EQ(pixel(60, 0), WHITE);
    EXPECT_EQ(pixel(0, 40), WHITE);
    EXPECT_EQ(pixel(30, 40), BLUE);

    gpu.updateTexture(texture, 2, 1, {1, 1, {255}, PixelFormat::Coverage});
    EXPECT_EQ(pixel(60, 40), BLUE);
    EXPECT_THROW(gpu.updateTexture(texture, 0, 0, bitmapOf(1, {RED})), ArgumentError);
}

TEST_F(GpuTest, BilinearShrinkingUsesMipMaps) {
    std::vector<Color> whiteTopRow(64, BLACK);
    std::fill_n(whiteTopRow.begin(), 8, WHITE);
    addBatch({0, 0, 1, 1}, WHITE, {.texture = gpu.createTexture(bitmapOf(8, whiteTopRow), true), .clip = WHOLE});

    // One white row in eight averages to about 31. Plain bilinear sampling at the centre would
    // read only the black rows 3 and 4 and give 0.
    EXPECT_NEAR(pixel(0, 0)[0], 255 / 8, 2);
}

TEST_F(GpuTest, MipMapsOfAnyShapeAverageTheWholePictureAndFollowAnUpdate) {
    struct Case {
        int width;
        int height;
    };
    for (const auto [width, height] : {Case{8, 8}, Case{6, 3}, Case{1, 5}, Case{7, 1}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        // Both lists are emptied together, since addBatch() derives a batch's first quad from the
        // number of vertices.
        frame.batches.clear();
        frame.vertices.clear();
        const TextureId texture = gpu.createTexture(bitmapOf(width, std::vector(width * height, BLUE)), true);
        addBatch({0, 0, 1, 1}, WHITE, {.texture = texture, .clip = WHOLE});
        EXPECT_EQ(pixel(0, 0), BLUE);

        gpu.updateTexture(texture, 0, 0, bitmapOf(width, std::vector(width * height, RED)));
        EXPECT_EQ(pixel(0, 0), RED);
    }
}

TEST_F(GpuTest, OneBatchMayHoldMoreQuadsThanShortIndicesReach) {
    constexpr std::uint32_t QUADS = 20'000;
    // 19,999 red quads and a blue one make 80,000 vertices, more than the 65,536 that 16-bit
    // indices can tell apart. Wrapped indices would draw the last quad over a red one and leave
    // (9, 9) white.
    for (std::uint32_t quad = 1; quad < QUADS; ++quad)
        addQuad({0, 0, 1, 1}, RED);
    addQuad({9, 9, 1, 1}, BLUE);
    frame.batches.push_back({.clip = WHOLE, .quadCount = QUADS});

    EXPECT_EQ(pixel(0, 0), RED);
    EXPECT_EQ(pixel(9, 9), BLUE);
}

TEST_F(GpuTest, RecoversFromALostContext) {
    const TextureId lost = gpu.createTexture(bitmapOf(1, {RED}), false);
    window.loseContext();
    EXPECT_FALSE(gpu.holds(lost));
    EXPECT_EQ(std::get<Notice>(window.takeInput().at(0)), Notice::Redraw);

    const TextureId fresh = gpu.createTexture(bitmapOf(1, {BLUE}), false);
    // Destroying an id from the lost context must not touch the texture made since, so this comes
    // after the new one exists.
    gpu.destroyTexture(lost);
    addBatch(WHOLE, WHITE, {.texture = fresh, .clip = WHOLE});
    EXPECT_EQ(pixel(1, 1), BLUE);
    EXPECT_EQ(gpu.textureCount(), 1);
}

TEST_F(GpuTest, KeepsItsTexturesInAnEnlargedWindow) {
    const TextureId texture = gpu.createTexture(bitmapOf(1, {BLUE}), false);
    window.resize(200, 100);
    frame.viewport = {0, 0, 200, 100};
    addBatch(frame.viewport, WHITE, {.texture = texture, .clip = frame.viewport});

    EXPECT_EQ(pixel(199, 0), BLUE);
    // The window has grown to 200 pixels, yet the logical screen keeps its width of 64.
    EXPECT_EQ(window.screen().width, WHOLE.width);
}

} // namespace
} // namespace platform
