/*
 * Sets up a new log by letting one pair of arrows edit several values in turn. The mode says which
 * value the arrows hold: setMode loads that value and its upper limit into the spinner, and a
 * spinner change comes back through onChangeSpinnerValue. From there it goes either to the start
 * time, its label and the graph's fill, or through setRemaining to the clocks and their gauges.
 * Taps on the label or a gauge and the Tab, Up and Down keys change the mode. Go sends COMPLETE,
 * and the owner then reads the start time and elapsed times from the panel.
 */
#include "haulcraft/modules/hos/ui/panels/NewLogPanel2.hpp"

#include "haulcraft/modules/hos/events/RemainingHoursPanelEvent.hpp"
#include "haulcraft/modules/hos/ui/DutyLogGraph.hpp"
#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "scene/Engine.hpp"
#include "toolkit/PopUpManager.hpp"

namespace haulcraft::hos {

namespace {

using scene::Key;
using toolkit::Anchor;

// Mode 0 is the start time and mode n is CLOCKS[n - 1], so four clocks make five modes.
constexpr int MODE_COUNT = CLOCKS.size() + 1;
/// The graph's start fill while the start time is being set.
constexpr scene::Color EDITED_FILL_COLOR = 0x9BDB6C;
constexpr double START_TIME_PADDING = 5;
/// On a phone the frame would otherwise touch the heading.
constexpr double START_TIME_MAX_HEIGHT = 42;
// Distances above the panel's vertical centre; setupLayout negates them.
constexpr double START_TIME_LIFT = 20;
constexpr double TABLET_START_TIME_LIFT = 35;

// Set by the constructor and not cleared in this code, so showing() relies on the weak reference
// becoming empty when the panel goes.
scene::WeakRef<NewLogPanel2> instance;

} // namespace

// The pop-up must not be modal: onKeyDown gives up as soon as there is a modal pop-up, so the
// panel would shut out its own keys.
std::shared_ptr<NewLogPanel2> NewLogPanel2::show() {
    const auto panel = scene::make<NewLogPanel2>();
    panel->setWidth(scene::mainStage().stageWidth());
    toolkit::PopUpManager::instance().addPopUp(panel, {.isModal = false, .isCentered = false});
    return panel;
}

bool NewLogPanel2::showing() {
    return bool(instance);
}

// The start label reads startingTime_ here, which works because the header declares startingTime_
// before the labels.
NewLogPanel2::NewLogPanel2()
    : lblHeading_(addNew<toolkit::Label>("New Graph Setup", StyleNames::LARGE_BOLD_LABEL)),
      lblStartCaption_(addNew<toolkit::Label>("Start Time: ", StyleNames::LARGE_BOLD_LABEL)),
      lblStartTime_(addNew<toolkit::Label>(startingTime_.toString())) {
    instance = this;
    setBackground(scene::make<scene::Quad>(1, 1, scene::WHITE));
    btnOK().setLabel("Go");
    btnReset()->setLabel("Reset");
    addChild(btnReset());

    lblStartTime_->setPadding(START_TIME_PADDING);
    lblStartTime_->setMaxHeight(START_TIME_MAX_HEIGHT);
    lblStartTime_->addEventListener(scene::Event::TRIGGERED, this, &NewLogPanel2::onTapStartTime);
    remainingHoursPanel().setSelectable(true);
    for (const Clock clock : CLOCKS) {
        remainingHoursPanel().addEventListener(RemainingHoursPanelEvent::clicked(clock), this,
                                               [this, clock] { onTapGauge(clock); });
    }
}

// Entering the current mode again brings the new time into the spinner if the start time is being
// edited. The graph is left alone, so this may be called before setGraph.
void NewLogPanel2::setStartingTime(const Time& time) {
    startingTime_ = time;
    lblStartTime_->setText(time.toString());
    setMode(mode_);
}

void NewLogPanel2::setGraph(DutyLogGraph& graph) {
    graph_ = &graph;
    graph.hideActiveBarDurationLabel();
}

// The spinner shows time remaining for a clock, but time of day for the start. A clock's maximum
// is its limit less what the shorter clocks already force on it: with 3 hours used on the 11-hour
// clock, the 14-hour clock can be given at most 11.
void NewLogPanel2::setMode(Mode mode) {
    mode_ = mode;
    if (const auto clock = editedClock()) {
        lblStartTime_->setStyleName(StyleNames::FOCUSABLE_LABEL);
        remainingHoursPanel().highlightGauge(*clock);
        spinner().setMax(limitOf(*clock) - leastElapsed(*clock));
        spinner().setValue(elapsedTime_.remaining(*clock));
    } else {
        lblStartTime_->setStyleName(StyleNames::FOCUSED_LABEL);
        remainingHoursPanel().clearHighlight();
        spinner().setMax(Time(HOSConstants::HOURS_PER_DAY));
        spinner().setValue(startingTime_);
    }
}

void NewLogPanel2::initialize() {
    GaugesAndSpinnerPanel::initialize();
    SharedKeyboardController::instance().addKeyDownListener(this, &NewLogPanel2::onKeyDown,
                                                            KeyPriority::HOS_SETUP_PANEL);
    setMode(Mode::MODE_STARTING_TIME);
    // Reset stays off until onChangeSpinnerValue reports a change.
    btnReset()->setEnabled(false);
}

void NewLogPanel2::setupLayout() {
    GaugesAndSpinnerPanel::setupLayout();
    const double p = panelPadding();
    spinner().setMaxHeight(maxUpperHeight());
    placeAtBottom(*btnReset(), scene::Align::Start);

    lblHeading_->setLayoutData({.left = p, .top = p});
    lblStartCaption_->setLayoutData(
        {.left = p, .verticalCenter = Device::isIpadAspectRatio() ? -TABLET_START_TIME_LIFT : -START_TIME_LIFT});
    // The time takes what the caption and the padding leave of the column.
    lblStartTime_->setWidth(COLUMN_WIDTH - lblStartCaption_->preferredWidth() - p);
    lblStartTime_->setLayoutData({.left = Anchor{p, lblStartCaption_}, .verticalCenter = Anchor{0, lblStartCaption_}});
}

// The values are cleared before onTapStartTime, because setMode loads the spinner from
// startingTime_.
void NewLogPanel2::onPressReset() {
    elapsedTime_ = {};
    startingTime_ = {};
    remainingHoursPanel().setClocks(elapsedTime_);
    onTapStartTime();
    showStartingTime(EDITED_FILL_COLOR);
    btnReset()->setEnabled(false);
}

void NewLogPanel2::onChangeSpinnerValue() {
    if (const auto clock = editedClock()) {
        setRemaining(*clock, spinner().value());
    } else {
        startingTime_ = spinner().value();
        showStartingTime(EDITED_FILL_COLOR);
    }
    btnReset()->setEnabled(true);
}

void NewLogPanel2::onTapStartTime() {
    // A spin still under way would otherwise carry on into the value of the new mode.
    spinner().stopSpinning();
    setMode(Mode::MODE_STARTING_TIME);
}

void NewLogPanel2::onTapGauge(Clock clock) {
    spinner().stopSpinning();
    setMode(Mode(indexOf(clock) + 1));
    showStartingTime(DutyLogGraph::START_FILL_COLOR);
}

bool NewLogPanel2::onKeyDown(scene::KeyboardEvent& event) {
    // Beneath the question of a load, G would start a log that the answer then replaces.
    if (toolkit::PopUpManager::instance().topModalPopUp())
        return false;
    switch (event.keyCode) {
    case Key::Tab:
    case Key::Down:
    case Key::Up:
        stepMode(event.keyCode == Key::Up ? -1 : 1);
        return true;
    // Escape and Back finish the setup just as Go does; no key here leaves it without a result.
    case Key::Enter:
    case Key::G:
    case Key::Escape:
    case Key::Back:
        event.swallow();
        onPressOK();
        return true;
    case Key::Left:
    case Key::Right:
        spinner().stepBy(TimeArrows::keyStep(event.keyCode == Key::Left ? -1 : 1, event.shiftKey));
        return true;
    case Key::Backspace:
    case Key::R:
        onPressReset();
        return event.keyCode == Key::Backspace;
    default:
        return false;
    }
}

// The start time has to be singled out first, as its mode would give index -1.
std::optional<Clock> NewLogPanel2::editedClock() const {
    return mode_ == Mode::MODE_STARTING_TIME ? std::nullopt : std::optional(CLOCKS[static_cast<int>(mode_) - 1]);
}

// The window has run at least as long as either shorter clock, and all driving counts on the 70-hour clock.
Time NewLogPanel2::leastElapsed(Clock clock) const {
    // With 5 hours on the 8-hour clock and 3 on the 11-hour clock, the window has run at least 5.
    // The two shorter clocks have no such floor and get zero.
    if (clock == Clock::Hour14)
        return std::max(elapsedTime_.time8HourClock, elapsedTime_.time11HourClock);
    return clock == Clock::Hour70 ? elapsedTime_.time11HourClock : Time();
}

// Turns remaining time into elapsed time and carries it to the longer clocks. From zero, leaving 8
// hours on the 11-hour clock stores 3 elapsed; the 14-hour clock is dragged to 3 and shows 11, and
// the 70-hour clock shows 67.
void NewLogPanel2::setRemaining(Clock clock, const Time& remaining) {
    const auto dragAlong = [this](Clock longer) {
        // Worked out from the last explicit value, not the current one, so a dragged clock falls
        // back when the shorter clock is turned back.
        elapsedTime_.elapsed(longer) = std::max(leastElapsed(longer), lastExplicitTimes_.elapsed(longer));
    };
    elapsedTime_.elapsed(clock) = lastExplicitTimes_.elapsed(clock) = limitOf(clock) - remaining;
    if (clock == Clock::Hour8 || clock == Clock::Hour11)
        dragAlong(Clock::Hour14);
    if (clock == Clock::Hour11)
        dragAlong(Clock::Hour70);
    remainingHoursPanel().setClocks(elapsedTime_);
}

void NewLogPanel2::stepMode(int places) {
    // Adding MODE_COUNT keeps the remainder from going negative: one step up from mode 0 gives (0
    // - 1 + 5) % 5 = 4, the 70-hour clock.
    setMode(Mode((static_cast<int>(mode_) + places + MODE_COUNT) % MODE_COUNT));
}

void NewLogPanel2::showStartingTime(scene::Color fillColor) {
    lblStartTime_->setText(startingTime_.toString());
    // Until setGraph has been called there is only the label to update.
    if (graph_)
        graph_->setCanvasFillWidth(platform::toInt(graph_->positionOf(startingTime_.totalSeconds())), fillColor, 1);
}

} // namespace haulcraft::hos
