/*
 * Shows the time left on four clocks as bars with text, computed from elapsed times in setClocks.
 * A tap on a gauge leaves the panel as an event of its own clock, but only while the panel is
 * selectable. Which gauge is highlighted is kept nowhere but in the gauges' style names.
 */
#include "haulcraft/modules/hos/ui/panels/RemainingHoursPanel.hpp"

#include "haulcraft/modules/hos/events/RemainingHoursPanelEvent.hpp"
#include "haulcraft/modules/hos/theme/HOSThemeExtension.hpp"
#include "haulcraft/modules/hos/ui/controls/BarGauge.hpp"

namespace haulcraft::hos {

namespace {

// Looked up by indexOf(clock), so the order must be that of CLOCKS.
constexpr std::array TITLES{"  8", "11", "14", "70"};
constexpr auto SELECTABLE = HOSThemeExtension::STYLE_NAME_SELECTABLE_LABELLED_PROGRESS_BAR;
constexpr auto SELECTED = HOSThemeExtension::STYLE_NAME_SELECTED_LABELLED_PROGRESS_BAR;

} // namespace

RemainingHoursPanel::RemainingHoursPanel() {
    for (const Clock clock : CLOCKS) {
        const auto gauge = gauges_[indexOf(clock)] = addNew<BarGauge>();
        gauge->setTitle(TITLES[indexOf(clock)]);
        gauge->addEventListener(scene::Event::TRIGGERED, this, [this, clock] { onTapGauge(clock); });
    }
}

void RemainingHoursPanel::setClocks(const ElapsedTimeData& elapsed) {
    for (const Clock clock : CLOCKS) {
        // An overrun clock shows an empty bar and zero: 12 hours elapsed of 11 would leave -1.
        // With 5.5 hours left of 11 the bar stands at 0.5.
        const Time remaining = std::max(elapsed.remaining(clock), Time());
        IGauge& gauge = *gauges_[indexOf(clock)];
        gauge.setValue(remaining.totalHours() / limitOf(clock).totalHours());
        gauge.setText(remaining.toString());
    }
}

void RemainingHoursPanel::setSelectable(bool selectable) {
    selectable_ = selectable;
    applyProgressBarStyleName(selectable ? SELECTABLE : "");
}

// Restyles the other gauges too, so the previous highlight goes without having been remembered.
void RemainingHoursPanel::highlightGauge(Clock clock) {
    for (const Clock each : CLOCKS)
        gauges_[indexOf(each)]->setProgressBarStyleName(each == clock ? SELECTED : SELECTABLE);
}

// Goes back to the selectable style, not the plain one, so it suits only a selectable panel.
void RemainingHoursPanel::clearHighlight() {
    applyProgressBarStyleName(SELECTABLE);
}

void RemainingHoursPanel::applyProgressBarStyleName(std::string_view name) {
    for (const auto& gauge : gauges_)
        gauge->setProgressBarStyleName(name);
}

void RemainingHoursPanel::setGaugeWidth(double width) {
    for (const auto& gauge : gauges_)
        gauge->setSize(width);
}

void RemainingHoursPanel::setGaugeHeight(double height) {
    for (const auto& gauge : gauges_)
        gauge->setHeight(height);
}

// Gives the titles one common width, the widest, and hands the spacing on to the gauges.
void RemainingHoursPanel::initialize() {
    // Two spaces are not quite as wide as a digit, and the bars have to line up.
    double widest = 0;
    for (const auto& gauge : gauges_)
        widest = std::max(widest, gauge->titleWidth());
    for (const auto& gauge : gauges_) {
        gauge->setTitleWidth(widest);
        gauge->setGap(spacing_);
    }
}

void RemainingHoursPanel::onTapGauge(Clock clock) {
    // The gauges report taps in either state; this test alone holds them back.
    if (selectable_)
        dispatchEvent(RemainingHoursPanelEvent::clicked(clock));
}

} // namespace haulcraft::hos
