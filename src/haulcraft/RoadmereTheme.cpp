/*
 * Supplies the base theme with a skin atlas built from embedded data, and adds style functions for
 * controls that belong to the parking simulator. The atlas has to exist before the base
 * constructor runs, so free functions build it. Style binding waits for `onConstructed`, where
 * virtual calls reach this class's overrides.
 */
#include "haulcraft/RoadmereTheme.hpp"

#include "haulcraft/modules/parking/ui/controls/CustomNumericStepper.hpp"
#include "haulcraft/modules/parking/ui/controls/FileListItemRenderer.hpp"
#include "haulcraft/modules/parking/ui/controls/ParkingSaveListItemRenderer.hpp"
#include "haulcraft/modules/parking/ui/controls/PresetListItemRenderer.hpp"
namespace embedded {
std::span<const std::uint8_t> skinAtlasBitmap();
std::span<const std::uint8_t> skinAtlasXml();
} // namespace embedded

namespace haulcraft {
namespace {

/// Decodes the picture for its first upload, and again after every lost graphics context.
platform::Bitmap atlasTexture_onRestore() {
    return scene::decodePicture(embedded::skinAtlasBitmap(), "SkinAtlas.png");
}

scene::TextureAtlas skinAtlas() {
    // The same function gives the first bitmap and serves as the restore callback, so the page can
    // be rebuilt without keeping the decoded pixels.
    const auto page = std::make_shared<scene::TexturePage>(atlasTexture_onRestore(), false, atlasTexture_onRestore);
    return {page, embedded::skinAtlasXml(), "SkinAtlas.xml"};
}

} // namespace

RoadmereTheme::RoadmereTheme(const scene::AssetManager& assets, bool scaleToDPI)
    : BaseRoadmereTheme(assets, skinAtlas(), scaleToDPI) {}

void RoadmereTheme::onConstructed() {
    initialize();
    // Listeners are told only after `initialize` has returned.
    dispatchEvent(scene::Event::COMPLETE);
}

void RoadmereTheme::initializeStyleProviders() {
    // The base bindings come first, and the ones below add to them.
    BaseRoadmereTheme::initializeStyleProviders();
    bindDefault<parking::CustomNumericStepper>(&RoadmereTheme::setCustomNumericStepperStyles);
    bindDefault<parking::PresetListItemRenderer>(&RoadmereTheme::setPresetListItemRendererStyles);
    bindDefault<parking::ParkingSaveListItemRenderer>(&RoadmereTheme::setParkingSaveListItemRendererStyles);
    bindDefault<parking::FileListItemRenderer>(&RoadmereTheme::setFileListItemRendererStyles);
    bindCargoSliderStyles();
}

void RoadmereTheme::setPresetListItemRendererStyles(parking::PresetListItemRenderer& row) const {
    // Every row gets the common look first. A fixed preset then replaces the text format of its
    // two Up states only; its other states keep the common one.
    setItemRendererStyles(row);
    if (!row.isFixedPreset())
        return;
    for (const auto state : {toolkit::State::Up, toolkit::State::UpAndSelected})
        row.setTextFormat(state, formats().presetElementFormat);
}

} // namespace haulcraft
