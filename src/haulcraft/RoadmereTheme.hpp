#pragma once

#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"

namespace haulcraft {

namespace parking {
class PresetListItemRenderer;
}

/// The theme that the application runs with: the base theme, its compiled-in skin atlas, and the looks that name a
/// simulator's class. It is in force, and sends "complete", as soon as it is made.
class RoadmereTheme final : public BaseRoadmereTheme {
public:
    explicit RoadmereTheme(const scene::AssetManager& assets, bool scaleToDPI = true);

private:
    void onConstructed() override;
    void initializeStyleProviders() override;
    void setPresetListItemRendererStyles(parking::PresetListItemRenderer& row);
};

} // namespace haulcraft
