#pragma once

#include "haulcraft/modules/hos/dutylogs/ElapsedTimeData.hpp"

namespace haulcraft::hos {

/// Shows what remains on the four clocks.
class IRemainingHoursPanel {
public:
    virtual ~IRemainingHoursPanel() = default;

    virtual void setClocks(const ElapsedTimeData& elapsed) = 0;

    /// Selectable gauges look it, and a tap on one sends its `RemainingHoursPanelEvent`.
    virtual bool isSelectable() const = 0;
    virtual void setSelectable(bool selectable) = 0;
    virtual void highlightGauge(Clock clock) = 0;
    void highlight8HourGauge() { highlightGauge(Clock::Hour8); }
    void highlight11HourGauge() { highlightGauge(Clock::Hour11); }
    void highlight14HourGauge() { highlightGauge(Clock::Hour14); }
    void highlight70HourGauge() { highlightGauge(Clock::Hour70); }
    virtual void clearHighlight() = 0;
    virtual void applyProgressBarStyleName(std::string_view name) = 0;

    /// Between each gauge's title and its bar. The gauges keep the one that they were first shown with.
    virtual int spacing() const = 0;
    virtual void setSpacing(int spacing) = 0;
    virtual void setGaugeWidth(double width) = 0;
    virtual void setGaugeHeight(double height) = 0;
};

} // namespace haulcraft::hos
