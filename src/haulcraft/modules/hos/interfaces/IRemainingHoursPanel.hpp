#pragma once

#include "haulcraft/modules/hos/dutylogs/ElapsedTimeData.hpp"

namespace haulcraft::hos {

/// Shows what remains on the four clocks.
class IRemainingHoursPanel {
public:
    virtual ~IRemainingHoursPanel() = default;

    virtual void setClocks(const ElapsedTimeData& elapsed) = 0;

    /// Selectable gauges look it, and a tap on one sends its `RemainingHoursPanelEvent`.
    virtual void setSelectable(bool selectable) = 0;
    virtual void highlightGauge(Clock clock) = 0;
    virtual void clearHighlight() = 0;

    virtual void setGaugeWidth(double width) = 0;
    virtual void setGaugeHeight(double height) = 0;
};

} // namespace haulcraft::hos
