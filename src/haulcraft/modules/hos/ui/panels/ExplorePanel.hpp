#pragma once

#include "haulcraft/modules/hos/HOSSession.hpp"
#include "haulcraft/modules/hos/events/GraphEvent.hpp"
#include "haulcraft/modules/hos/ui/panels/GaugesAndSpinnerPanel.hpp"
#include "scene/KeyboardEvent.hpp"

namespace haulcraft::hos {

/// Shows the day, the time and the clocks under the graph's pointer, and moves that through the log. It sends
/// `Event::CLOSE` when the user wants to edit again, and stores the pointer's position when it is disposed.
class ExplorePanel final : public GaugesAndSpinnerPanel {
public:
    /// Opens a panel as a pop-up, for the caller to place. Without a time the pointer starts at noon.
    static std::shared_ptr<ExplorePanel> show(HOSSession& session, const std::optional<Time>& time = {});

    ExplorePanel(HOSSession& session, const std::optional<Time>& time);

    /// The pointer's time of the shown day. It never lies past the log's end.
    const Time& highlightedTime() const { return spinner().value(); }
    void setHighlightedTime(Time time);

    void refreshClocks();

private:
    void initialize() override;
    void setupLayout() override;
    void onDispose() override;
    void onPressOK() override { dispatchEvent(scene::Event::CLOSE); }
    void onChangeSpinnerValue() override { setHighlightedTime(spinner().value()); }

    void onGraphTouched(const GraphEvent& event) { setHighlightedTime(event.timeTouched); }
    void onDayChanged(const DutyLogEvent& event);
    void showPointer();
    bool onKeyDown(const scene::KeyboardEvent& event);

    Time rollOver(const Time& time);
    void stepDay(int direction);
    /// From midnight of day 1.
    Time shownMidnight() const;

    HOSSession& session_;
    Time startTime_;
    /// Set while the pointer itself passes midnight.
    bool ignoreDayChange_ = false;

    std::shared_ptr<toolkit::LayoutGroup> labels_;
    std::shared_ptr<toolkit::Label> lblDay_;
    std::shared_ptr<toolkit::Label> lblTime_;
    std::shared_ptr<toolkit::Label> lblViolation_;
};

} // namespace haulcraft::hos
