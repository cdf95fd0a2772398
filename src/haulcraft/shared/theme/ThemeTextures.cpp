/*
 * Fetches the theme's textures by name from the skin atlas and the asset manager, and gives the
 * stretchable ones a scale-9 grid. The grid marks the middle part that may stretch, while the
 * corners outside it keep their size. Icons, arrows, the round button and the slider nub get no
 * grid here. The grid is set on the texture itself, so whatever draws the texture later needs no
 * grid of its own.
 */
#include "haulcraft/shared/theme/ThemeTextures.hpp"

namespace haulcraft {
namespace {

// Position and size of the stretchable middle. This one leaves 5 units on each side of a 32-unit
// square, since 5 + 22 + 5 = 32.
constexpr scene::Rect DEFAULT_SCALE9_GRID{5, 5, 22, 22};
// This grid and the three below are symmetrical on a 60-unit square: 5 + 50 + 5, 8 + 44 + 8, 3 +
// 54 + 3 and 7 + 46 + 7. Art of another size would get uneven borders, so the grids and the images
// must change together.
constexpr scene::Rect BUTTON_SCALE9_GRID{5, 5, 50, 50};
constexpr scene::Rect BUTTON_SELECTED_SCALE9_GRID{8, 8, 44, 44};
constexpr scene::Rect STROKE_GRID{3, 3, 54, 54};
constexpr scene::Rect CALLOUT_GRID{7, 7, 46, 46};
/// The fixed caps at the two ends of a scroll bar's thumb.
constexpr double SCROLL_BAR_THUMB_REGION1 = 5;
constexpr double SCROLL_BAR_THUMB_REGION2 = 14;

// Changes the texture that the pointer refers to and hands the same pointer back, so that a lookup
// and its grid fit in one expression.
scene::TexturePtr applyScale9Grid(scene::TexturePtr texture, const scene::Rect& grid) {
    texture->setScale9Grid(grid);
    return texture;
}

// Only the length has fixed caps; the grid covers the full height. A thumb 30 wide stretches
// between 5 and 30 - 14 = 16, so the texture must be wider than 19 for any middle to remain.
scene::TexturePtr horizontalThumb(const scene::TexturePtr& texture) {
    return applyScale9Grid(texture,
                           scene::Rect::fromEdges(SCROLL_BAR_THUMB_REGION1, 0,
                                                  texture->width() - SCROLL_BAR_THUMB_REGION2, texture->height()));
}

// The same caps turned upright: the full width stretches, and the first 5 and last 14 units of the
// height stay fixed.
scene::TexturePtr verticalThumb(const scene::TexturePtr& texture) {
    return applyScale9Grid(texture, scene::Rect::fromEdges(0, SCROLL_BAR_THUMB_REGION1, texture->width(),
                                                           texture->height() - SCROLL_BAR_THUMB_REGION2));
}

} // namespace

ThemeTextures::ThemeTextures(const scene::TextureAtlas& atlas, const scene::AssetManager& assets) {
    backgroundSkinTexture = applyScale9Grid(atlas.getTexture("background-skin"), DEFAULT_SCALE9_GRID);
    backgroundDisabledSkinTexture = applyScale9Grid(atlas.getTexture("background-disabled-skin"), DEFAULT_SCALE9_GRID);
    backgroundPopUpSkinTextures = applyScale9Grid(atlas.getTexture("background-popup-skin"), DEFAULT_SCALE9_GRID);
    buttonDisabledSkinTexture = applyScale9Grid(atlas.getTexture("button-disabled-skin"), BUTTON_SCALE9_GRID);
    buttonSelectedDisabledSkinTexture =
        applyScale9Grid(atlas.getTexture("button-selected-disabled-skin"), BUTTON_SELECTED_SCALE9_GRID);
    checkSelectedDisabledIconTexture = atlas.getTexture("check-selected-disabled-icon");
    // Shares the texture loaded above, grid included, so this line must stay below that
    // assignment; earlier, it would copy an empty pointer.
    checkDisabledIconTexture = backgroundDisabledSkinTexture;
    horizontalScrollBarThumbSkinTexture = horizontalThumb(atlas.getTexture("horizontal-scroll-bar-thumb-skin"));
    verticalScrollBarThumbSkinTexture = verticalThumb(atlas.getTexture("vertical-scroll-bar-thumb-skin"));

    dropdownIconTexture = assets.getTexture("DropdownIcon");
    roundButtonTexture = assets.getTexture("RoundButton");
    textInputTexture = applyScale9Grid(assets.getTexture("TextInput60"), STROKE_GRID);
    textInputFocusedTexture = applyScale9Grid(assets.getTexture("TextInputFocused60"), STROKE_GRID);
    stroke3pxTexture = applyScale9Grid(assets.getTexture("StrokedRectangle3px"), STROKE_GRID);
    greenStroke3pxTexture = applyScale9Grid(assets.getTexture("GreenStroke3px"), STROKE_GRID);
    whiteStroke3pxTexture = applyScale9Grid(assets.getTexture("WhiteStroke3px"), STROKE_GRID);
    checkUpIconTexture = assets.getTexture("CheckDeselected");
    // Up and down use the same image, both here and for the selected pair below, so pressing a
    // check box does not change its icon.
    checkDownIconTexture = assets.getTexture("CheckDeselected");
    checkSelectedUpIconTexture = assets.getTexture("CheckSelected");
    checkSelectedDownIconTexture = assets.getTexture("CheckSelected");
    sliderNubTexture = assets.getTexture("SliderNub");
    calloutTopArrowSkinTexture = assets.getTexture("CalloutArrowTop");
    calloutRightArrowSkinTexture = assets.getTexture("CalloutArrowRight");
    calloutBottomArrowSkinTexture = assets.getTexture("CalloutArrowBottom");
    calloutLeftArrowSkinTexture = assets.getTexture("CalloutArrowLeft");
    calloutBackgroundTexture = applyScale9Grid(assets.getTexture("RoundedStrokedRectangle2px"), CALLOUT_GRID);
}

} // namespace haulcraft
