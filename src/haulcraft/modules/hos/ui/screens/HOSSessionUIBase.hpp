#pragma once

#include "haulcraft/modules/hos/HOSSession.hpp"
#include "haulcraft/modules/hos/events/GraphEvent.hpp"
#include "haulcraft/modules/hos/ui/HOSSaveLoadManager.hpp"
#include "quillon/ui/Menu.hpp"
#include "scene/KeyboardEvent.hpp"

namespace toolkit {
class Button;
class Header;
class ToggleButton;
} // namespace toolkit

namespace haulcraft::hos {

class DayTabBar;
class ExplorePanel;
class GaugesAndSpinnerPanel;
class ManualDutyPeriodPanel4;
class NewLogPanel2;

/// The module's one screen: the header, the day tabs, room for the session's graph, and the panel of the current mode.
/// It is in graph editing unless the setup panel or the explore panel is open. Home sends `Event::CLOSE`, and Info a
/// `MenuEvent`.
class HOSSessionUIBase final : public quillon::Menu {
public:
    explicit HOSSessionUIBase(HOSSession& session, bool useHeader = true);

    void updateSize(int stageWidth, int stageHeight) override;
    /// Every shape of screen has the same arrangement.
    void updateLayoutMode() {}
    void enableEvents() override;
    void disableEvents() override;

    /// Returns to the moment that was being explored when the module closed, if any was.
    void postStartup();

private:
    void onDispose() override;

    void buildHeader(bool shown);
    void listen(bool on);
    void coverEditingPanel(GaugesAndSpinnerPanel& panel) const;

    void showNewLogPanel();
    void onSetupComplete();
    void closeNewLogPanel();
    void onSetupOpenedOrClosed();

    void showExplorePanel(const std::optional<Time>& time = {});
    void closeExplorePanel();

    void onPressHome() { dispatchEvent(scene::Event::CLOSE); }
    void onPressInfo();
    void onPressNew();
    void clearGraph();
    void copyLogToClipboard() const;
    void updateSaveButton();
    void autoSave();

    void onSessionReset();
    void onLogLoaded();
    void onClocksRefreshed();
    void onDayChanged(const DutyLogEvent& event);
    void onDayTabChanged();
    void onGraphTouched(const GraphEvent& event);

    bool onKeyDown(scene::KeyboardEvent& event);
    bool onLeftKey();
    bool onRightKey();
    bool onBackKey(scene::KeyboardEvent& event);

    HOSSession& session_;
    std::shared_ptr<toolkit::Header> header_;
    std::shared_ptr<toolkit::Button> btnHome_;
    std::shared_ptr<toolkit::Button> btnReset_;
    std::shared_ptr<toolkit::ToggleButton> btnSave_;
    std::shared_ptr<toolkit::ToggleButton> btnLoad_;
    std::shared_ptr<toolkit::Button> btnInfo_;
    std::shared_ptr<DayTabBar> dayTabs_;
    std::shared_ptr<ManualDutyPeriodPanel4> dutyPeriodPanel_;
    std::shared_ptr<NewLogPanel2> newLogPanel_;
    std::shared_ptr<ExplorePanel> explorePanel_;
    scene::Owned<HOSSaveLoadManager> saveLoadManager_;
    /// Set while the tabs follow the session, when a change of tab is not the user's pick.
    bool dontShowExplorePanel_ = false;
};

} // namespace haulcraft::hos
