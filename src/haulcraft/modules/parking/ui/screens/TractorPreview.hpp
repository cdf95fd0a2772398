#pragma once

#include "haulcraft/modules/parking/vehicle/Tractor.hpp"

namespace haulcraft::parking {

/// A standing tractor, nose up, beside a line with ticks at its nose, its steer axle and its drive axles. The middle of
/// the steer axle lies at the preview's position.
class TractorPreview final : public scene::Sprite {
public:
    /// Stage units to the foot.
    static constexpr double PREVIEW_UNIT_SCALE = 8;

    explicit TractorPreview(const TractorProperties& properties);

    void applyProperties(TractorProperties properties);
    const Tractor& previewTractor() const { return *previewTractor_; }

private:
    void updateMeasurementLines();

    std::shared_ptr<Tractor> previewTractor_;
    std::shared_ptr<scene::Quad> line_;
    /// From the top.
    std::array<std::shared_ptr<scene::Quad>, 3> ticks_;
};

} // namespace haulcraft::parking
