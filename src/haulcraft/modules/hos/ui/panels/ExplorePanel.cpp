/*
 * Moves a pointer through a log and shows the clocks as they stand at that moment. Arrows, keys,
 * graph touches and day changes all end in setHighlightedTime(), which rolls over midnight, stops
 * at the log's end and then updates the graph's line and the clocks. The session holds the shown
 * day and the spinner the time within it, so a moment in the log is shownMidnight() plus
 * highlightedTime().
 */
#include "haulcraft/modules/hos/ui/panels/ExplorePanel.hpp"

#include "haulcraft/modules/hos/HOSSave.hpp"
#include "haulcraft/modules/hos/ui/DutyLogGraph.hpp"
#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "scene/Engine.hpp"
#include "toolkit/PopUpManager.hpp"

namespace haulcraft::hos {

namespace {

using scene::Key;

constexpr int NOON = 12;
constexpr int HOURS_PER_DAY = HOSConstants::HOURS_PER_DAY;

} // namespace

std::shared_ptr<ExplorePanel> ExplorePanel::show(HOSSession& session, const std::optional<Time>& time) {
    const auto panel = scene::make<ExplorePanel>(session, time);
    panel->setWidth(scene::mainStage().stageWidth());
    toolkit::PopUpManager::instance().addPopUp(panel, {.isModal = false, .isCentered = false});
    return panel;
}

ExplorePanel::ExplorePanel(HOSSession& session, const std::optional<Time>& time)
    : session_(session),
      startTime_(time.value_or(Time(NOON))),
      labels_(addNew<toolkit::LayoutGroup>()),
      lblDay_(labels_->addNew<toolkit::Label>("", StyleNames::MASSIVE_DARK_BOLD_LABEL)),
      lblTime_(labels_->addNew<toolkit::Label>("", StyleNames::MASSIVE_DARK_BOLD_LABEL)),
      lblViolation_(labels_->addNew<toolkit::Label>("Violation", StyleNames::RED_LARGE_BOLD_LABEL_INVERSE)) {
    btnOK().setLabel("EDIT GRAPH");
    // The arrows reach past both midnights, which is how a roll-over is asked for.
    spinner().setMin(Time(-1));
    spinner().setMax(Time(HOURS_PER_DAY + 1));

    session.addEventListener(DutyLogEvent::LOG_LOADED, this, &ExplorePanel::showPointer);
    session.addEventListener(DutyLogEvent::DAY_CHANGED, this, &ExplorePanel::onDayChanged);
    session.graph().addEventListener(GraphEvent::TOUCHED_GRAPH, this, &ExplorePanel::onGraphTouched);
    session.graph().disablePopup();
    SharedKeyboardController::instance().addKeyDownListener(this, &ExplorePanel::onKeyDown,
                                                            KeyPriority::HOS_EXPLORE_PANEL);
}

void ExplorePanel::setHighlightedTime(Time time) {
    // Comes first, because it may change the shown day and thus the midnight that the log's end is
    // measured from below.
    time = rollOver(time);
    // With 30 hours of log and day 2 shown, the pointer stops at 30 - 24 = 06:00. correctValue()
    // sends no CHANGE, which would lead straight back here.
    spinner().correctValue(std::min(time, session_.logController().totalDuration() - shownMidnight()));
    showPointer();
    refreshClocks();
}

void ExplorePanel::refreshClocks() {
    lblDay_->setText("Day " + std::to_string(session_.currentlyDisplayedDayIndex() + 1));
    lblTime_->setText(highlightedTime().toString());

    const DutyLogController& controller = session_.logController();
    // The clocks count from the log's start, not from midnight: in a log that starts at 06:00,
    // 10:00 on day 2 is 24 + 10 - 6 = 28 hours in. A pointer before the start gives a negative
    // time, which is raised to zero below.
    const Time sinceStart = shownMidnight() + highlightedTime() - Time::fromSeconds(controller.log().timeLogStarts());
    const ElapsedTimeData clocks = controller.getClockTimes(std::max(0.0, sinceStart.totalHours()));
    remainingHoursPanel().setClocks(clocks);
    // An expired clock alone is no violation; the status at the pointer must also be driving.
    lblViolation_->setVisible(clocks.status == DutyStatusType::DRIVING && clocks.isAnyClockExpired());
}

void ExplorePanel::initialize() {
    // Fills the labels before the base class runs setupLayout(), which measures their heights.
    setHighlightedTime(startTime_);
    GaugesAndSpinnerPanel::initialize();
}

void ExplorePanel::setupLayout() {
    GaugesAndSpinnerPanel::setupLayout();
    const double p = panelPadding();
    labels_->setLayoutData({.left = p, .right = toolkit::Anchor{p, &remainingHoursPanel()}, .top = p, .bottom = p});

    // The panel is only as high as the editing panel, so on a small screen the labels move together.
    double room = height() - 2 * p;
    for (const auto& label : {lblDay_, lblTime_, lblViolation_})
        room -= label->preferredHeight(platform::INFINITE);
    // Three labels have two gaps between them. With a padding of 12, 16 left over gives gaps of 8;
    // more than 24 still gives 12, and a shortage gives 0.
    labels_->setLayout(toolkit::VerticalLayout{.gap = std::clamp(room / 2, 0.0, p),
                                               .horizontalAlign = toolkit::Alignment::Center,
                                               .verticalAlign = toolkit::Alignment::Center});
}

void ExplorePanel::onDispose() {
    session_.graph().enablePopup();
    session_.graph().hidePopup();
    // Stored in seconds from midnight of day 1, so 06:00 on day 2 becomes 30 * 3600 = 108000.
    HOSSave::setLastExploreTime((shownMidnight() + highlightedTime()).totalSeconds());
    GaugesAndSpinnerPanel::onDispose();
}

void ExplorePanel::onDayChanged(const DutyLogEvent& event) {
    // A day step made by rollOver() must not get past here, or the pointer would jump to the start
    // of the day instead of keeping its moment.
    if (ignoreDayChange_)
        return;
    const double dayStart = event.dayIndex == 0 ? session_.logController().log().timeLogStarts() : 0;
    // One step into the day, counted on the first day from the log's start: 06:00 leads to 06:15.
    const Time firstStep = Time::fromSeconds(dayStart) + Time(0, HOSConstants::DEFAULT_MINUTE_STEP);
    // In a log that starts at 24:00 this would roll over, away from the day that was asked for.
    setHighlightedTime(std::min(firstStep, Time(HOURS_PER_DAY)));
}

void ExplorePanel::showPointer() {
    session_.graph().showVerticalLine(highlightedTime());
}

bool ExplorePanel::onKeyDown(const scene::KeyboardEvent& event) {
    if (toolkit::PopUpManager::instance().topModalPopUp())
        return false;
    if (event.keyCode == Key::E) {
        onPressOK();
        return true;
    }
    if (event.keyCode != Key::Left && event.keyCode != Key::Right)
        return false;

    const int direction = event.keyCode == Key::Left ? -1 : 1;
    // Shift moves by a whole day here, unlike the hour of TimeArrows::keyStep(). The day step
    // reaches the pointer through onDayChanged(), the small step through the spinner's CHANGE.
    if (event.shiftKey)
        stepDay(direction);
    else
        spinner().stepBy(Time(0, direction * HOSConstants::DEFAULT_MINUTE_STEP));
    return true;
}

/// Shows the neighbouring day for a time beyond midnight, if there is one, and gives the time of the day then shown.
Time ExplorePanel::rollOver(const Time& time) {
    // Both midnights belong to the day, so 24:00 stays on it and only a later time rolls over.
    const Time withinDay = std::clamp(time, Time(), Time(HOURS_PER_DAY));
    if (time == withinDay)
        return time;

    // Taken before the step, since shownMidnight() changes with the day. From 24:15 on day 1 the
    // moment is 24:15, and after the step it is 24:15 - 24:00 = 00:15 on day 2. Without a
    // neighbouring day the midnight stays, and the result is cut to 24:00.
    const Time moment = shownMidnight() + time;
    ignoreDayChange_ = true;
    stepDay(time < withinDay ? -1 : 1);
    ignoreDayChange_ = false;
    return std::clamp(moment - shownMidnight(), Time(), Time(HOURS_PER_DAY));
}

void ExplorePanel::stepDay(int direction) {
    if (direction < 0)
        session_.stepDayBackward();
    else
        session_.stepDayForward();
}

Time ExplorePanel::shownMidnight() const {
    return Time(session_.currentlyDisplayedDayIndex() * HOURS_PER_DAY);
}

} // namespace haulcraft::hos
