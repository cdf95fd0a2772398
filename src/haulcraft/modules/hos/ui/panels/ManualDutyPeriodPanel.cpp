/*
 * Edits the last entry of the session's log in place. Changes of the status button and the arrows
 * are written into that entry at once, followed by a refresh of the clocks. In the other
 * direction, onClocksRefreshed() copies the entry back into the controls and updates the buttons.
 * The entry in the log is thus what counts, and the controls only mirror it.
 */
#include "haulcraft/modules/hos/ui/panels/ManualDutyPeriodPanel.hpp"

#include "haulcraft/modules/hos/ui/DutyLogGraph.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::hos {

namespace {

constexpr int MAX_ENTRY_HOURS = 36;
/// Beyond this many hours of log, the sixteenth day takes no further entry.
constexpr int LAST_ENTRY_HOURS = HOSConstants::MAX_DAYS * HOSConstants::HOURS_PER_DAY - 2;
constexpr double RETRY_SECONDS = 0.02;
constexpr double GAP_TO_GRAPH = 10;
constexpr double TABLET_GAP_TO_GRAPH = 30;

} // namespace

ManualDutyPeriodPanel::ManualDutyPeriodPanel(HOSSession& session)
    : session_(session),
      dutyStatusPanel_(addNew<DutyStatusToggleButton>()),
      keyboardComponent_(
          scene::makeOwned<HOSKeyboardComponent>(*dutyStatusPanel_, spinner(), session, btnOK(), *btnReset())) {
    btnOK().setLabel("Set");
    btnReset()->setLabel("Delete");
    spinner().setMax(Time(MAX_ENTRY_HOURS));
    initDutyStatusPanel();

    session.addEventListener(DutyLogEvent::RESET, this, &ManualDutyPeriodPanel::updateButtons);
    session.addEventListener(DutyLogEvent::LOG_LOADED, this, &ManualDutyPeriodPanel::updateButtons);
}

void ManualDutyPeriodPanel::reset() {
    // Unless the value is already zero, this sends CHANGE, and onChangeSpinnerValue() then empties
    // the last entry too. The call below covers the case where no event is sent.
    spinner().setValue(Time());
    updateButtons();
}

void ManualDutyPeriodPanel::confirmCurrentEntry() {
    // An entry without a duration is not closed, so pressing Set again adds no empty ones.
    if (controller().mostRecentEntry()->duration <= 0)
        return;
    session_.startNewEntry(dutyStatusPanel_->selectedStatus());
    // Must follow startNewEntry(): the change is written to the most recent entry, which would
    // otherwise be the one just finished, and its duration would be lost.
    spinner().setValue(Time());
}

void ManualDutyPeriodPanel::enableEvents() {
    // Covers only the clock and day events; RESET and LOG_LOADED stay connected from the
    // constructor on.
    listen(true);
    keyboardComponent_->enableEvents();
}

void ManualDutyPeriodPanel::disableEvents() {
    listen(false);
    keyboardComponent_->disableEvents();
}

void ManualDutyPeriodPanel::updateSize(int, int stageHeight) {
    // The panel's height must be current, since its position depends on it and the graph's height
    // on that position. On a stage 768 high, a panel of 168 sits at 600, and a graph at 100 gets
    // 600 - 100 - 10 = 490.
    validate();
    setY(stageHeight - height());
    DutyLogGraph& graph = session_.graph();
    graph.setHeight(y() - graph.y() - (Device::isIpadAspectRatio() ? TABLET_GAP_TO_GRAPH : GAP_TO_GRAPH));
}

void ManualDutyPeriodPanel::initialize() {
    GaugesAndSpinnerPanel::initialize();
    enableEvents();
    updateButtons();
}

void ManualDutyPeriodPanel::onDispose() {
    keyboardComponent_->dispose();
    GaugesAndSpinnerPanel::onDispose();
}

void ManualDutyPeriodPanel::updateResetButton() {
    // A single entry without a duration leaves nothing to delete.
    btnReset()->setEnabled(spinner().value() > Time() || controller().numEntries() > 1);
}

void ManualDutyPeriodPanel::initDutyStatusPanel() {
    dutyStatusPanel_->addEventListener(DutyStatusEvent::DUTY_STATUS_CHANGED, this,
                                       &ManualDutyPeriodPanel::onDutyStatusChanged);
}

void ManualDutyPeriodPanel::updateButtons() {
    // The panel joins the stage before the session has its first log.
    if (!session_.hasLog())
        return scene::animationClock().delayCall(RETRY_SECONDS, {this, &ManualDutyPeriodPanel::updateButtons});
    btnOK().setEnabled(spinner().value() > Time() && !isAtDayLimit());
    updateResetButton();
    updateSetupButton();
}

void ManualDutyPeriodPanel::onPressReset() {
    // The only entry is emptied instead of removed, because the panel needs a most recent entry to
    // work on.
    if (controller().numEntries() == 1)
        return reset();
    controller().removeMostRecentEntry();
    session_.graph().refresh();
    session_.refreshClocks();
}

void ManualDutyPeriodPanel::onChangeSpinnerValue() {
    // The arrows send CHANGE even when a step is stopped at a bound; comparing with the entry
    // avoids a needless write and refresh.
    if (const int seconds = spinner().value().totalSeconds(); controller().mostRecentEntry()->duration != seconds) {
        controller().setDurationOfMostRecentEntry(seconds);
        session_.refreshClocks();
    }
    if (session_.isShowingLastDay())
        session_.graph().refresh();
    updateButtons();
}

void ManualDutyPeriodPanel::onDutyStatusChanged(const DutyStatusEvent& event) {
    // Stores the new status and compares the old one in a single step. The write bypasses the
    // controller, so it has to be told, but only of a real change.
    if (std::exchange(controller().mostRecentEntry()->type, event.newStatus) != event.newStatus)
        controller().markDirty();
    session_.graph().refresh();
    session_.refreshClocks();
}

void ManualDutyPeriodPanel::onClocksRefreshed(const ClockRefreshEvent& event) {
    remainingHoursPanel().setClocks(event.hoursElapsed);
    const DutyLogEntry& last = *controller().mostRecentEntry();
    dutyStatusPanel_->setSelectedStatus(last.type);
    // Merely showing an entry must not cut it to what the arrows can set: a loaded log may hold a longer one.
    spinner().correctValue(Time::fromSeconds(last.duration));
    updateButtons();
}

void ManualDutyPeriodPanel::listen(bool on) {
    session_.setEventListener(on, ClockRefreshEvent::CLOCKS_REFRESHED, this, &ManualDutyPeriodPanel::onClocksRefreshed);
    session_.setEventListener(on, DutyLogEvent::DAY_CHANGED, this, &ManualDutyPeriodPanel::updateButtons);
}

bool ManualDutyPeriodPanel::isAtDayLimit() const {
    // The limit is 16 * 24 - 2 = 382 hours: at exactly 382 another entry can still be started,
    // beyond that it cannot. It applies only while the last possible day is shown.
    return session_.currentlyDisplayedDayIndex() == HOSConstants::MAX_DAYS - 1 &&
           controller().totalDuration() > Time(LAST_ENTRY_HOURS);
}

} // namespace haulcraft::hos
