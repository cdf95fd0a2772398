#pragma once

#include "haulcraft/modules/parking/vehicle/TractorProperties.hpp"
#include "toolkit/TextItemRenderer.hpp"

namespace haulcraft::parking {

/// A row of the tractor editor's list, whose item holds a `TractorProperties`. The theme sets fixed presets apart.
class PresetListItemRenderer final : public toolkit::TextItemRenderer {
public:
    bool isFixedPreset() const { return fixedPreset_; }
    void setIsPreset(bool preset) { fixedPreset_ = preset; }

    std::type_index styleClass() const override { return typeid(PresetListItemRenderer); }

private:
    void commitData() override {
        const auto* tractor = data<TractorProperties>();
        setIsPreset(tractor && tractor->isFixedPreset);
    }

    bool fixedPreset_ = false;
};

} // namespace haulcraft::parking
