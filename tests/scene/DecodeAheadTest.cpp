#include "scene/DecodeAhead.hpp"

#include "scene/TexturePage.hpp"
#include "support/StageTest.hpp"

#include <array>

namespace scene {
namespace {

using DecodingAhead = support::StageTest;

TEST_F(DecodingAhead, HandsOutWhatLoadingWouldDecodeOnceAndOnlyForTheSameBytes) {
    const platform::Bytes file = *platform::readApplicationFile("Scale9Atlas.png");
    DecodeAhead decoding({std::string("Scale9Atlas.png"), std::string("NoSuchPicture.png")});
    decoding.wait();

    platform::Bytes changed = file;
    changed.back() ^= 1;
    EXPECT_FALSE(decoding.take(changed));
    const std::optional<platform::Bitmap> bitmap = decoding.take(file);
    ASSERT_TRUE(bitmap);
    const platform::Bitmap expected = decodePicture(file, "Scale9Atlas.png");
    EXPECT_EQ(bitmap->width, expected.width);
    EXPECT_EQ(bitmap->height, expected.height);
    EXPECT_TRUE(bitmap->pixels == expected.pixels);
    EXPECT_FALSE(decoding.take(file)) << "handed out twice";
}

TEST_F(DecodingAhead, LeavesADamagedPictureToTheLoadingThatReportsIt) {
    constexpr std::array<std::uint8_t, 4> JUNK{1, 2, 3, 4};
    DecodeAhead decoding({std::span<const std::uint8_t>(JUNK)});
    EXPECT_FALSE(decoding.take(JUNK));
}

} // namespace
} // namespace scene
