/*
 * Joins one session to the header, day tabs, graph and panels that show and change it. Buttons,
 * keys, tabs and touches act on the session, and its events come back to update the tabs and the
 * Save button. The current mode is not stored as such: it follows from whether newLogPanel_ or
 * explorePanel_ is set. Most listeners run only between enableEvents and disableEvents. The log is
 * auto-saved at intervals, on exit and on disposal, if it has changed.
 */
#include "haulcraft/modules/hos/ui/screens/HOSSessionUIBase.hpp"

#include "haulcraft/modules/hos/HOSSave.hpp"
#include "haulcraft/modules/hos/events/UIEvent.hpp"
#include "haulcraft/modules/hos/ui/DutyLogGraph.hpp"
#include "haulcraft/modules/hos/ui/controls/DayTabBar.hpp"
#include "haulcraft/modules/hos/ui/panels/ExplorePanel.hpp"
#include "haulcraft/modules/hos/ui/panels/ManualDutyPeriodPanel4.hpp"
#include "haulcraft/modules/hos/ui/panels/NewLogPanel2.hpp"
#include "haulcraft/shared/controls/BackButtonAlert.hpp"
#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "platform/Host.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "scene/Engine.hpp"
#include "toolkit/Header.hpp"
#include "toolkit/PopUpManager.hpp"
#include "toolkit/ToggleButton.hpp"

#include <fmt/core.h>

namespace haulcraft::hos {

namespace {

using scene::Event;
using scene::Key;

constexpr double TABLET_TAB_HEIGHT = 60;
// On phones the tabs are sized from the header: a header 50 high gives tabs of 55. Its height
// counts here even when it is hidden.
constexpr double TAB_TO_HEADER_HEIGHT = 1.1;

struct Margins {
    int padding;
    int leftInset = 0;
    int rightInset = 0;
};

// Tablets and ordinary phones are dealt with first, so only ultra-wide screens reach the test of
// the operating system.
Margins marginsForDevice() {
    if (Device::isIpadAspectRatio())
        return {.padding = 20};
    if (!Device::isUltraWidescreenAspectRatio())
        return {.padding = 12};
    // These phones have a notch and round corners.
    if (platform::Host::instance().operatingSystem() == platform::OperatingSystem::IOS)
        return {.padding = 10, .leftInset = 40, .rightInset = 16};
    return {.padding = 10};
}

} // namespace

// The header comes first because the save manager is given its Save and Load buttons. The session
// is held by reference and must outlive the screen.
HOSSessionUIBase::HOSSessionUIBase(HOSSession& session, bool useHeader) : session_(session) {
    buildHeader(useHeader);
    dayTabs_ = addNew<DayTabBar>();
    dutyPeriodPanel_ = addNew<ManualDutyPeriodPanel4>(session);
    saveLoadManager_ = scene::makeOwned<HOSSaveLoadManager>(session, *btnSave_, *btnLoad_);

    // These listeners are not part of listen, so a reset or a loaded log is followed even while
    // events are disabled.
    session.addEventListener(DutyLogEvent::RESET, this, &HOSSessionUIBase::onSessionReset);
    session.addEventListener(DutyLogEvent::LOG_LOADED, this, &HOSSessionUIBase::onLogLoaded);
    addEventListener(UIEvent::SHOW_NEW_LOG_PANEL, this, &HOSSessionUIBase::showNewLogPanel);
    btnSave_->addEventListener(Event::TRIGGERED, this, &HOSSessionUIBase::copyLogToClipboard);
}

// Lays the screen out from top to bottom, each part starting from the measured size of the one
// above. The open panels come last because they copy the editing panel's bounds.
void HOSSessionUIBase::updateSize(int stageWidth, int stageHeight) {
    const Margins margins = marginsForDevice();
    header_->setWidth(stageWidth);
    // The tabs need the header's height at once, so its layout cannot wait.
    header_->validate();

    dayTabs_->setY(header_->visible() ? header_->height() : 0);
    dayTabs_->setSize(stageWidth,
                      Device::isIpadAspectRatio() ? TABLET_TAB_HEIGHT : TAB_TO_HEADER_HEIGHT * header_->height());

    session_.graph().setPosition(margins.leftInset, dayTabs_->bounds().bottom());
    // Narrows the graph by the left inset only: on a stage 800 wide with an inset of 40 the scale
    // is 760 / 800 = 0.95.
    session_.graph().setScaleX(double(stageWidth - margins.leftInset) / stageWidth);

    dutyPeriodPanel_->setX(margins.leftInset);
    dutyPeriodPanel_->setWidth(stageWidth - margins.leftInset - margins.rightInset);
    dutyPeriodPanel_->setPanelPadding(margins.padding);
    dutyPeriodPanel_->updateSize(stageWidth, stageHeight);
    if (newLogPanel_)
        coverEditingPanel(*newLogPanel_);
    if (explorePanel_)
        coverEditingPanel(*explorePanel_);
}

void HOSSessionUIBase::enableEvents() {
    Menu::enableEvents();
    listen(true);
    // During exploration the editing panel is hidden and must stay disabled; closeExplorePanel
    // enables it again.
    if (!explorePanel_)
        dutyPeriodPanel_->enableEvents();
    saveLoadManager_->enableEvents();
}

void HOSSessionUIBase::disableEvents() {
    Menu::disableEvents();
    listen(false);
    dutyPeriodPanel_->disableEvents();
    saveLoadManager_->disableEvents();
}

// A stored time of zero or more means the module closed while exploring. It is counted from the
// start of the log and cut off at the log's end, then split into day and time of day: 100000
// seconds is day 1 and 13600 seconds.
void HOSSessionUIBase::postStartup() {
    if (const double stored = HOSSave::lastExploreTime(); stored >= 0) {
        const DutyLogController& controller = session_.logController();
        const int moment = platform::toInt(std::min(stored, controller.log().timeLastEntryEnds()));
        // A log ending exactly at midnight would otherwise give a day past the last one. With last
        // day 0, moment 86400 stays on day 0 as its very end.
        const int day = std::min(moment / quillon::TimeUtils::SECONDS_PER_DAY, controller.lastDayIndex());
        showExplorePanel();
        session_.setDayByIndex(day);
        explorePanel_->setHighlightedTime(Time::fromSeconds(moment - quillon::TimeUtils::daysToSeconds(day)));
    } else {
        closeExplorePanel();
    }
    updateSaveButton();
}

// Saving has to come before the save manager is disposed of.
void HOSSessionUIBase::onDispose() {
    disableEvents();
    autoSave();
    // Not by `closeExplorePanel`, which would turn to the last day before the position is stored.
    if (explorePanel_)
        explorePanel_->dispose();
    else
        HOSSave::setLastExploreTime(HOSSave::NO_EXPLORE_TIME);
    if (newLogPanel_)
        newLogPanel_->dispose();
    saveLoadManager_->dispose();
    Menu::onDispose();
}

// The buttons are made even for a hidden header, since the keys and the save manager still work
// through them.
void HOSSessionUIBase::buildHeader(bool shown) {
    btnHome_ = scene::make<toolkit::Button>("", StyleNames::HOME_BUTTON);
    btnReset_ = scene::make<toolkit::Button>("New", StyleNames::HEADER_BUTTON);
    btnSave_ = scene::make<toolkit::ToggleButton>("Save", StyleNames::HEADER_BUTTON);
    btnLoad_ = scene::make<toolkit::ToggleButton>("Load", StyleNames::HEADER_BUTTON);
    btnInfo_ = scene::make<toolkit::Button>("  Info  ");
    // The inner braces let the toggle buttons convert to plain button pointers, so that the list
    // has one element type.
    for (const auto& button : {btnHome_, btnReset_, {btnSave_}, {btnLoad_}, btnInfo_})
        button->setFocusEnabled(false);

    header_ = addNew<toolkit::Header>(std::string(HOSConstants::TITLE));
    header_->setLeftItems({btnHome_, btnReset_, btnSave_, btnLoad_});
    header_->setRightItems({btnInfo_});
    header_->setVisible(shown);
}

// Adds or removes the same set of listeners, so that the two directions cannot drift apart. A
// listener added here needs no second entry for removal.
void HOSSessionUIBase::listen(bool on) {
    btnHome_->setEventListener(on, Event::TRIGGERED, this, &HOSSessionUIBase::onPressHome);
    btnReset_->setEventListener(on, Event::TRIGGERED, this, &HOSSessionUIBase::onPressNew);
    btnInfo_->setEventListener(on, Event::TRIGGERED, this, &HOSSessionUIBase::onPressInfo);
    dayTabs_->setEventListener(on, Event::CHANGE, this, &HOSSessionUIBase::onDayTabChanged);
    session_.setEventListener(on, DutyLogEvent::DAY_CHANGED, this, &HOSSessionUIBase::onDayChanged);
    session_.setEventListener(on, ClockRefreshEvent::CLOCKS_REFRESHED, this, &HOSSessionUIBase::onClocksRefreshed);
    session_.graph().setEventListener(on, GraphEvent::TOUCHED_GRAPH, this, &HOSSessionUIBase::onGraphTouched);
    scene::nativeStage().setEventListener(on, scene::Stage::EXITING, this, &HOSSessionUIBase::autoSave);
    SharedKeyboardController::instance().setKeyDownListener(on, this, &HOSSessionUIBase::onKeyDown,
                                                            KeyPriority::HOS_SCREEN);

    const scene::Action tick(this, &HOSSessionUIBase::autoSave);
    // Cancelled in both cases: switching on twice must not leave two autosave timers running.
    scene::animationClock().cancelCall(tick);
    if (on)
        scene::animationClock().repeatCall(HOSConstants::AUTOSAVE_INTERVAL_SECONDS, tick);
}

// Gives a panel the editing panel's place, so the editing panel must have been laid out already.
void HOSSessionUIBase::coverEditingPanel(GaugesAndSpinnerPanel& panel) const {
    panel.setPosition(dutyPeriodPanel_->position());
    panel.setSize(dutyPeriodPanel_->width(), dutyPeriodPanel_->height());
    panel.setPanelPadding(dutyPeriodPanel_->panelPadding());
}

void HOSSessionUIBase::showNewLogPanel() {
    if (newLogPanel_)
        return;
    newLogPanel_ = NewLogPanel2::show();
    newLogPanel_->setStartingTime(Time::fromSeconds(session_.logController().log().timeLogStarts()));
    newLogPanel_->setGraph(session_.graph());
    newLogPanel_->addEventListener(Event::COMPLETE, this, &HOSSessionUIBase::onSetupComplete);
    coverEditingPanel(*newLogPanel_);
    // Comes after newLogPanel_ is set, because it reads that member to tell open from closed.
    onSetupOpenedOrClosed();
}

void HOSSessionUIBase::onSetupComplete() {
    // The start and elapsed times are references into the panel, so the reset must read them
    // before the panel is closed.
    session_.reset(newLogPanel_->startingTime(), newLogPanel_->elapsedTime());
    closeNewLogPanel();
    HOSSave::clearAutoSave();
    session_.refreshClocks();
}

void HOSSessionUIBase::closeNewLogPanel() {
    if (!newLogPanel_)
        return;
    // The member is emptied before disposal, so code that runs meanwhile already finds no setup
    // panel.
    std::exchange(newLogPanel_, nullptr)->dispose();
    onSetupOpenedOrClosed();
}

// Blocks touches only. Keys can still reach onPressNew, which tests newLogPanel_ for itself.
void HOSSessionUIBase::onSetupOpenedOrClosed() {
    session_.graph().setTouchable(!newLogPanel_);
    dayTabs_->setTouchable(!newLogPanel_);
    updateSaveButton();
}

// With the panel already open this only refreshes its clocks, and the given time is ignored.
void HOSSessionUIBase::showExplorePanel(const std::optional<Time>& time) {
    if (explorePanel_)
        return explorePanel_->refreshClocks();
    explorePanel_ = ExplorePanel::show(session_, time);
    // Index 0 puts it beneath its siblings, so other pop-ups there, such as the setup panel, stay
    // on top.
    explorePanel_->parent()->setChildIndex(*explorePanel_, 0);
    explorePanel_->addEventListener(Event::CLOSE, this, &HOSSessionUIBase::closeExplorePanel);
    coverEditingPanel(*explorePanel_);
    dutyPeriodPanel_->disableEvents();
    dutyPeriodPanel_->setVisible(false);
}

// Also serves when no explore panel is open: postStartup and clearGraph use it to reach graph
// editing on the last day.
void HOSSessionUIBase::closeExplorePanel() {
    session_.setDayByIndex(session_.logController().lastDayIndex());
    if (explorePanel_)
        std::exchange(explorePanel_, nullptr)->dispose();
    dutyPeriodPanel_->setVisible(true);
    dutyPeriodPanel_->enableEvents();
    session_.refreshClocks();
    session_.graph().refreshColors();
}

void HOSSessionUIBase::onPressInfo() {
    saveLoadManager_->hideList();
    dispatchEvent(quillon::MenuEvent::PRESSED_INFO);
}

void HOSSessionUIBase::onPressNew() {
    if (newLogPanel_)
        return;
    // Nothing is asked when there is nothing to lose. Otherwise clearGraph runs only on Yes or the
    // Y key; No and N carry no action.
    if (!session_.hasWorkToLose())
        return clearGraph();
    const scene::Action yes(this, &HOSSessionUIBase::clearGraph);
    BackButtonAlert::show({"        Clear graph?        ", "New", {{"No"}, {"Yes", yes}}}, {{Key::N}, {Key::Y, yes}});
}

void HOSSessionUIBase::clearGraph() {
    // Tested again because the answer to the question comes later than the test in onPressNew.
    if (newLogPanel_)
        return;
    session_.reset();
    closeExplorePanel();
}

// In the form of the presets file, so that a log drawn here can be pasted into it.
void HOSSessionUIBase::copyLogToClipboard() const {
    std::string text;
    for (const DutyLogEntry& entry : session_.logController().log().entries()) {
        // Durations are written in minutes: an entry of 5400 seconds becomes 90.
        text += fmt::format("<entry type=\"{}\">{}</entry>\r\n", abbreviation(entry.type),
                            platform::numberText(entry.duration / Time::SECONDS_PER_MINUTE));
    }
    platform::Host::instance().setClipboardText(text);
}

void HOSSessionUIBase::updateSaveButton() {
    btnSave_->setEnabled(!newLogPanel_ && session_.logController().totalDuration() > Time());
}

void HOSSessionUIBase::autoSave() {
    // The log is marked clean only when the save manager reports success, so after a failure the
    // next tick tries again.
    if (session_.hasLog() && session_.logController().isDirty() && saveLoadManager_->autoSave())
        session_.logController().markClean();
}

void HOSSessionUIBase::onSessionReset() {
    dayTabs_->reset();
    dutyPeriodPanel_->reset();
}

// A loaded log takes the place of a setup in progress and opens in exploration.
void HOSSessionUIBase::onLogLoaded() {
    closeNewLogPanel();
    showExplorePanel();
}

void HOSSessionUIBase::onClocksRefreshed() {
    // Showing the recap may change the tab, which must not count as the user's pick. The earlier
    // value is put back, not false, because these handlers can run inside one another.
    const bool before = std::exchange(dontShowExplorePanel_, true);
    dayTabs_->showRecap(session_.logController());
    dontShowExplorePanel_ = before;
    updateSaveButton();
}

void HOSSessionUIBase::onDayChanged(const DutyLogEvent& event) {
    const bool before = std::exchange(dontShowExplorePanel_, true);
    // A negative day index selects the first tab.
    dayTabs_->setSelectedIndex(std::max(0, event.dayIndex));
    dontShowExplorePanel_ = before;
}

// A user's pick goes to the session, whose DAY_CHANGED may come back through onDayChanged. That
// handler restores the flag on leaving, so the test below still sees the user's pick and opens the
// explore panel.
void HOSSessionUIBase::onDayTabChanged() {
    session_.setDayByIndex(dayTabs_->selectedIndex());
    if (!dontShowExplorePanel_)
        showExplorePanel();
}

void HOSSessionUIBase::onGraphTouched(const GraphEvent& event) {
    // A touch opens exploration at the touched time; once the panel is open, touches are not
    // handled here.
    if (!explorePanel_)
        showExplorePanel(event.timeTouched);
}

bool HOSSessionUIBase::onKeyDown(scene::KeyboardEvent& event) {
    // A question waits for its answer: beneath it, S or L would open a list over it, and H would close the module.
    if (toolkit::PopUpManager::instance().topModalPopUp())
        return false;
    switch (event.keyCode) {
    case Key::H:
        onPressHome();
        return true;
    case Key::I:
        onPressInfo();
        return true;
    case Key::N:
        onPressNew();
        return true;
    case Key::S:
        // Sent through the button so that its listeners run as for a tap: the save manager's and
        // the copy to the clipboard.
        btnSave_->dispatchEvent(Event::TRIGGERED);
        return true;
    case Key::L:
        btnLoad_->dispatchEvent(Event::TRIGGERED);
        return true;
    case Key::Left:
        return onLeftKey();
    case Key::Right:
        return onRightKey();
    default:
        return event.isEscapeOrBack() && onBackKey(event);
    }
}

// While a list is open, Left and Right go along the header: Save, Load, Info.
bool HOSSessionUIBase::onLeftKey() {
    if (saveLoadManager_->isShowingLoadList())
        saveLoadManager_->showSaveList();
    // Asked after the switch, so the key counts as handled both on coming from Load and on staying
    // at Save. With no list open it is left to others.
    return saveLoadManager_->isShowingSaveList();
}

bool HOSSessionUIBase::onRightKey() {
    if (saveLoadManager_->isShowingSaveList())
        saveLoadManager_->showLoadList();
    else if (saveLoadManager_->isShowingLoadList())
        onPressInfo();
    else
        return false;
    return true;
}

// From graph editing, Back leads to exploration. While exploring, the key is reported as unhandled
// and left to others.
bool HOSSessionUIBase::onBackKey(scene::KeyboardEvent& event) {
    if (explorePanel_)
        return false;
    event.swallow();
    showExplorePanel();
    return true;
}

} // namespace haulcraft::hos
