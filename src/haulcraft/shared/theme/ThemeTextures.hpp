/*
 * Holds the textures that style code puts on controls, grouped by where they are loaded from. The
 * constructor fills every pointer, after which the struct is a plain set of public members. Some
 * members stand for different control states but refer to the same image.
 */
#pragma once

#include "scene/AssetManager.hpp"

namespace haulcraft {

/// The textures that the theme skins controls with, their scale-9 grids bound.
struct ThemeTextures {
    // Both sources are used only during construction; no reference to either is stored.
    ThemeTextures(const scene::TextureAtlas& atlas, const scene::AssetManager& assets);

    // From the compiled-in skin atlas.
    scene::TexturePtr backgroundSkinTexture;
    scene::TexturePtr backgroundDisabledSkinTexture;
    scene::TexturePtr backgroundPopUpSkinTextures;
    scene::TexturePtr buttonDisabledSkinTexture;
    scene::TexturePtr buttonSelectedDisabledSkinTexture;
    scene::TexturePtr checkSelectedDisabledIconTexture;
    // The same texture as backgroundDisabledSkinTexture, so changing it through one pointer shows
    // through the other.
    scene::TexturePtr checkDisabledIconTexture;
    scene::TexturePtr horizontalScrollBarThumbSkinTexture;
    scene::TexturePtr verticalScrollBarThumbSkinTexture;

    // From the application directory.
    scene::TexturePtr dropdownIconTexture;
    scene::TexturePtr roundButtonTexture;
    scene::TexturePtr textInputTexture;
    scene::TexturePtr textInputFocusedTexture;
    scene::TexturePtr stroke3pxTexture;
    scene::TexturePtr greenStroke3pxTexture;
    scene::TexturePtr whiteStroke3pxTexture;
    scene::TexturePtr checkUpIconTexture;
    // Loaded under the same asset name as checkUpIconTexture; the selected pair below is likewise
    // loaded under one name.
    scene::TexturePtr checkDownIconTexture;
    scene::TexturePtr checkSelectedUpIconTexture;
    scene::TexturePtr checkSelectedDownIconTexture;
    scene::TexturePtr sliderNubTexture;
    scene::TexturePtr calloutTopArrowSkinTexture;
    scene::TexturePtr calloutRightArrowSkinTexture;
    scene::TexturePtr calloutBottomArrowSkinTexture;
    scene::TexturePtr calloutLeftArrowSkinTexture;
    scene::TexturePtr calloutBackgroundTexture;
};

} // namespace haulcraft
