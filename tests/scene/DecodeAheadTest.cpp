/*
 * Checks pictures that are decoded before the loading asks for them. DecodeAhead works through a
 * list of file names and byte spans; an AssetManager can upload the results and use them when its
 * queue reaches the same picture. The window's texture count shows whether a page was reused, made
 * anew or released.
 */
#include "scene/DecodeAhead.hpp"

#include "scene/AssetManager.hpp"
#include "scene/TexturePage.hpp"
#include "support/StageTest.hpp"

#include <array>

namespace scene {
namespace {

using DecodingAhead = support::StageTest;

constexpr std::array<std::uint8_t, 4> JUNK{1, 2, 3, 4};

TEST_F(DecodingAhead, HandsOutWhatDecodedOnceAndLeavesTheRestToTheLoading) {
    // The first name has no file and the second source is no picture. Both drop out without an
    // error, leaving the loading to deal with them.
    DecodeAhead decoding({{std::string("NoSuchPicture.png")},
                          {std::span<const std::uint8_t>(JUNK)},
                          {std::string("Scale9Atlas.png"), true}});
    std::vector<DecodeAhead::Decoded> decoded = decoding.take();

    ASSERT_EQ(decoded.size(), 1U);
    EXPECT_EQ(std::get<std::string>(decoded[0].picture.source), "Scale9Atlas.png");
    EXPECT_TRUE(decoded[0].picture.mipMaps);
    // Decoding directly gives the reference for a comparison pixel by pixel.
    const platform::Bitmap expected = decodePicture(*platform::readApplicationFile("Scale9Atlas.png"), "");
    EXPECT_EQ(decoded[0].bitmap.width, expected.width);
    EXPECT_EQ(decoded[0].bitmap.height, expected.height);
    EXPECT_TRUE(decoded[0].bitmap.pixels == expected.pixels);
    EXPECT_TRUE(decoding.take().empty()) << "handed out twice";
}

TEST_F(DecodingAhead, LoadingTakesAPageUploadedAheadOnlyWithTheMipMapsItWasMadeWith) {
    AssetManager assets;
    assets.uploadDecodedAhead(DecodeAhead({{std::string("Scale9Atlas.png"), false}}));
    const int uploaded = window.gpu().textureCount();
    EXPECT_EQ(uploaded, 1);

    const auto load = [&](bool mipMaps) {
        assets.setUseMipMaps(mipMaps);
        assets.enqueue("Scale9Atlas.png", mipMaps ? "WithMipMaps" : "Plain");
        assets.loadQueue({&listener, [](double) {}});
        step();
    };
    load(false);
    // The count stands still: the plain page uploaded ahead became the texture.
    EXPECT_EQ(window.gpu().textureCount(), uploaded);
    EXPECT_NE(assets.getTexture("Plain"), nullptr);
    // Mip maps are wanted now, so the plain page does not serve and a second texture is made.
    load(true);
    EXPECT_EQ(window.gpu().textureCount(), uploaded + 1) << "decoded anew, with mip maps";
}

TEST_F(DecodingAhead, WhatIsNotTakenGoesWhenItIsForgotten) {
    AssetManager assets;
    assets.uploadDecodedAhead(DecodeAhead({{std::string("Scale9Atlas.png"), false}}));
    assets.forgetDecodedAhead();
    // Nothing had taken the page, so forgetting it must free its texture.
    EXPECT_EQ(window.gpu().textureCount(), 0);
}

} // namespace
} // namespace scene
