/*
 * Declares the panel that turns elapsed times into gauges and, once made selectable, reports which
 * clock was tapped. Its owner feeds it through setClocks and moves the highlight itself in answer
 * to the taps, as a tap alone changes nothing here.
 */
#pragma once

#include "haulcraft/modules/hos/interfaces/IRemainingHoursPanel.hpp"
#include "toolkit/LayoutGroup.hpp"

namespace haulcraft::hos {

class BarGauge;

/// The gauges of the 8-, 11-, 14- and 70-hour clocks.
class RemainingHoursPanel final : public toolkit::LayoutGroup, public IRemainingHoursPanel {
public:
    RemainingHoursPanel();

    void setClocks(const ElapsedTimeData& elapsed) override;

    bool isSelectable() const override { return selectable_; }
    void setSelectable(bool selectable) override;
    void highlightGauge(Clock clock) override;
    void clearHighlight() override;
    void applyProgressBarStyleName(std::string_view name) override;

    int spacing() const override { return spacing_; }
    // Only stores the number. The gauges receive it in initialize, so it has to be set before
    // that.
    void setSpacing(int spacing) override { spacing_ = spacing; }
    void setGaugeWidth(double width) override;
    void setGaugeHeight(double height) override;

    std::type_index styleClass() const override { return typeid(RemainingHoursPanel); }

private:
    void initialize() override;
    void onTapGauge(Clock clock);

    // Indexed by indexOf(clock).
    std::array<std::shared_ptr<BarGauge>, CLOCKS.size()> gauges_;
    int spacing_ = 16;
    bool selectable_ = false;
};

} // namespace haulcraft::hos
