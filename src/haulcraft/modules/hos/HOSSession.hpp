#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyLogController.hpp"
#include "haulcraft/modules/hos/events/ClockRefreshEvent.hpp"
#include "haulcraft/modules/hos/events/DutyLogEvent.hpp"
#include "quillon/display/EventSprite.hpp"

namespace haulcraft::hos {

class DutyLogGraph;

/// Owns the current log and its graph, knows which day is shown, and announces new logs and days (`DutyLogEvent`) and
/// fresh clocks (`ClockRefreshEvent`). Every panel works on the log through it.
class HOSSession final : public quillon::EventSprite {
public:
    HOSSession();

    /// Puts the graph into the session, unless it has been placed elsewhere.
    void init();

    DutyLogGraph& graph() const { return *graph_; }
    /// There is no log before the first `reset` or `loadLog`, and each of them replaces the controller.
    bool hasLog() const { return logController_ != nullptr; }
    DutyLogController& logController() const { return *logController_; }

    /// Starts a new log. The caller refreshes the clocks.
    void reset(const Time& startTime = {}, std::optional<ElapsedTimeData> elapsedTime = {}, bool fireEvent = true);
    /// Takes a log over and shows its last day.
    void loadLog(DutyLogModel log);
    /// Whether the log reaches far enough to ask the user before it is replaced.
    bool hasWorkToLose() const;

    int currentlyDisplayedDayIndex() const { return day_; }
    bool isShowingLastDay() const { return day_ == logController_->lastDayIndex(); }
    void setDayByIndex(int index);
    void stepDayForward();
    void stepDayBackward();

    /// Starts a new entry, unless the last one has that status.
    void setDutyStatus(DutyStatusType status);
    void startNewEntry(DutyStatusType status) { logController_->log().startNewEntry(status); }
    void refreshClocks();

private:
    void showDay(int index);
    void announce(scene::EventType<DutyLogEvent> type) { dispatchEvent(type, {.dayIndex = day_}); }

    std::shared_ptr<DutyLogGraph> graph_;
    std::shared_ptr<DutyLogController> logController_;
    int day_ = 0;
};

} // namespace haulcraft::hos
