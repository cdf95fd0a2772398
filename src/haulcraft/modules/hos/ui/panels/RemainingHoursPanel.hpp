#pragma once

#include "haulcraft/modules/hos/interfaces/IRemainingHoursPanel.hpp"
#include "toolkit/LayoutGroup.hpp"

namespace haulcraft::hos {

class BarGauge;

/// The gauges of the 8-, 11-, 14- and 70-hour clocks.
class RemainingHoursPanel final : public toolkit::LayoutGroup, public IRemainingHoursPanel {
public:
    static constexpr int DEFAULT_SPACING = 16;

    /// `spacing` lies between each gauge's title and its bar.
    explicit RemainingHoursPanel(int spacing = DEFAULT_SPACING);

    void setClocks(const ElapsedTimeData& elapsed) override;

    void setSelectable(bool selectable) override;
    void highlightGauge(Clock clock) override;
    void clearHighlight() override;
    void applyProgressBarStyleName(std::string_view name);

    void setGaugeWidth(double width) override;
    void setGaugeHeight(double height) override;

    std::type_index styleClass() const override { return typeid(RemainingHoursPanel); }

private:
    void initialize() override;
    void onTapGauge(Clock clock);

    std::array<std::shared_ptr<BarGauge>, CLOCKS.size()> gauges_;
    bool selectable_ = false;
};

} // namespace haulcraft::hos
