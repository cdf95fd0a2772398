/*
 * Ties the current log to the graph that draws it and tells listeners what has changed. The
 * controller made in `reset` holds the log and is shared with the graph; `loadLog` goes through
 * `reset` and then swaps its own log in. Later day changes pass through `showDay`, which moves the
 * graph before it announces the day.
 */
#include "haulcraft/modules/hos/HOSSession.hpp"

#include "haulcraft/modules/hos/ui/DutyLogGraph.hpp"
#include "platform/Numbers.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::hos {

namespace {

constexpr double GRAPH_SHARE_OF_STAGE = 0.92;
constexpr int MINUTES_WORTH_KEEPING = 30;

/// Every hour gets a whole number of units.
int graphWidth() {
    // A stage 1000 wide gives 920, then 920 / 24 = 38.3, rounded to 38 units an hour and a width
    // of 912.
    const double width = std::trunc(scene::mainStage().stageWidth() * GRAPH_SHARE_OF_STAGE);
    return platform::roundToInt(width / HOSConstants::HOURS_PER_DAY) * HOSConstants::HOURS_PER_DAY;
}

} // namespace

HOSSession::HOSSession() : graph_(scene::make<DutyLogGraph>(graphWidth(), HOSConstants::HOURS_PER_DAY)) {}

void HOSSession::init() {
    if (!graph_->parent())
        addChild(graph_);
}

void HOSSession::reset(const Time& startTime, std::optional<ElapsedTimeData> elapsedTime, bool fireEvent) {
    logController_ = std::make_shared<DutyLogController>(startTime, std::move(elapsedTime));
    logController_->markDirty();
    day_ = 0;
    graph_->showLog(logController_, day_);
    // The new log is still empty, so this adds a first entry without length, which later time can
    // be added to.
    setDutyStatus(DutyStatusType::OFF_DUTY);
    if (fireEvent)
        announce(DutyLogEvent::DAY_CHANGED);
    announce(DutyLogEvent::RESET);
}

void HOSSession::loadLog(DutyLogModel log) {
    reset({}, {}, false);
    logController_->setLog(std::move(log));
    logController_->markDirty();
    setDayByIndex(logController_->lastDayIndex());
    graph_->showLog(logController_, day_);
    // `setDayByIndex` does nothing for a log that ends on day 1, and `reset` was told to keep
    // quiet about the day, so it is announced here.
    announce(DutyLogEvent::DAY_CHANGED);
    refreshClocks();
    announce(DutyLogEvent::LOG_LOADED);
}

bool HOSSession::hasWorkToLose() const {
    return logController_->totalDuration() >= Time(0, MINUTES_WORTH_KEEPING);
}

// The index is taken as it comes, without the range check of the step methods.
void HOSSession::setDayByIndex(int index) {
    if (index != day_)
        showDay(index);
}

void HOSSession::stepDayForward() {
    if (day_ < logController_->lastDayIndex())
        showDay(day_ + 1);
}

void HOSSession::stepDayBackward() {
    if (day_ > 0)
        showDay(day_ - 1);
}

void HOSSession::setDutyStatus(DutyStatusType status) {
    if (const DutyLogEntry* last = logController_->mostRecentEntry(); last && last->type == status)
        return;
    startNewEntry(status);
    // A new entry begins at the log's end, so a graph that shows an earlier day has nothing new to
    // draw.
    if (isShowingLastDay())
        graph_->refresh();
}

void HOSSession::refreshClocks() {
    if (logController_)
        dispatchEvent(ClockRefreshEvent::CLOCKS_REFRESHED, {.hoursElapsed = logController_->getClockTimes()});
}

void HOSSession::showDay(int index) {
    day_ = index;
    graph_->setDay(index);
    announce(DutyLogEvent::DAY_CHANGED);
}

} // namespace haulcraft::hos
