#pragma once

#include "platform/NumberFormatter.hpp"
#include "scene/Quad.hpp"
#include "toolkit/Label.hpp"
#include "toolkit/ProgressBar.hpp"

namespace haulcraft::scaling {

/// The box under an axle that shows its weight: green up to the maximum, which is the legal limit, and red above it.
class BarGauge final : public toolkit::ProgressBar {
public:
    explicit BarGauge(platform::NumberFormatter numberFormatter = {});

    /// Gives the gauge its look and its size. The range has to be set first.
    void init();

    /// The bar itself is always full.
    void setValue(double pounds) override;
    void setColor(scene::Color color);

    using ProgressBar::setSize;
    void setSize(double width) { setWidth(width); }

private:
    void layOut(const scene::Rect& inner) override;

    platform::NumberFormatter numberFormatter_;
    std::shared_ptr<toolkit::Label> valueLabel_;
    std::shared_ptr<scene::Quad> cap_;
};

} // namespace haulcraft::scaling
