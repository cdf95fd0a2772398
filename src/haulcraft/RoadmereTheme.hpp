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
    static constexpr std::string_view CARGO_POSITION_SLIDER_MINIMUM_TRACK = "cargo-position-slider-minimum-track";
    static constexpr std::string_view CARGO_POSITION_SLIDER_MAXIMUM_TRACK = "cargo-position-slider-maximum-track";
    static constexpr std::string_view CARGO_POSITION_SLIDER_THUMB = "cargo-position-slider-thumb";

    explicit RoadmereTheme(const scene::AssetManager& assets, bool scaleToDPI = true);

private:
    void onConstructed() override;
    void initializeStyleProviders() override;
    void setPresetListItemRendererStyles(parking::PresetListItemRenderer& row) const;

    void bindCargoSliderStyles();
    void setCargoPositionSliderStyles(toolkit::Slider& slider) const;
    std::shared_ptr<toolkit::Button> cargoThumbFactory(toolkit::Slider& slider) const;
    void setCargoPositionSliderMaximumTrackStyles(toolkit::Button& track) const;
    void setCargoPositionSliderThumbStyles(toolkit::Button& thumb) const;
};

} // namespace haulcraft
