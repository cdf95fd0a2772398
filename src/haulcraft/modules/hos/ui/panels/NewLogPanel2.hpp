#pragma once

#include "haulcraft/modules/hos/interfaces/INewLogPanel.hpp"
#include "haulcraft/modules/hos/ui/panels/GaugesAndSpinnerPanel.hpp"
#include "scene/KeyboardEvent.hpp"

namespace haulcraft::hos {

/// The setup panel: one pair of arrows sets, mode by mode, a new log's start time and what remains on its clocks.
class NewLogPanel2 final : public GaugesAndSpinnerPanel, public INewLogPanel {
public:
    /// Opens a panel as a pop-up, for the caller to place.
    static std::shared_ptr<NewLogPanel2> show();
    /// Whether there is a panel.
    static bool showing();

    NewLogPanel2();

    const Time& startingTime() const override { return startingTime_; }
    void setStartingTime(const Time& time) override;
    const ElapsedTimeData& elapsedTime() const override { return elapsedTime_; }
    void setGraph(DutyLogGraph& graph) override;
    void setMode(Mode mode) override;

private:
    void initialize() override;
    void setupLayout() override;
    void onPressOK() override { dispatchEvent(scene::Event::COMPLETE); }
    void onPressReset() override;
    void onChangeSpinnerValue() override;
    void onTapStartTime();
    void onTapGauge(Clock clock);
    bool onKeyDown(scene::KeyboardEvent& event);

    /// None while the start time is being set.
    std::optional<Clock> editedClock() const;
    Time leastElapsed(Clock clock) const;
    void setRemaining(Clock clock, const Time& remaining);
    void stepMode(int places);
    void showStartingTime(scene::Color fillColor);

    Mode mode_ = Mode::MODE_STARTING_TIME;
    Time startingTime_;
    ElapsedTimeData elapsedTime_;
    /// What each clock was last given in its own mode. The longer clocks are never dragged below it.
    ElapsedTimeData lastExplicitTimes_;
    scene::WeakRef<DutyLogGraph> graph_;

    std::shared_ptr<toolkit::Label> lblHeading_;
    std::shared_ptr<toolkit::Label> lblStartCaption_;
    std::shared_ptr<toolkit::Label> lblStartTime_;
    toolkit::TapTracker startTimeTaps_{*lblStartTime_};
};

} // namespace haulcraft::hos
