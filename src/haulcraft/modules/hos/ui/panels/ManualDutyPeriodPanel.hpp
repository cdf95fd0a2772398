#pragma once

#include "haulcraft/modules/hos/HOSSession.hpp"
#include "haulcraft/modules/hos/events/DutyStatusEvent.hpp"
#include "haulcraft/modules/hos/interfaces/IDutyPeriodPanel.hpp"
#include "haulcraft/modules/hos/ui/HOSKeyboardComponent.hpp"
#include "haulcraft/modules/hos/ui/buttons/DutyStatusToggleButton.hpp"
#include "haulcraft/modules/hos/ui/panels/GaugesAndSpinnerPanel.hpp"

namespace haulcraft::hos {

/// The rules by which the user draws the log, always working on its last entry: the status button gives it its status,
/// the arrows its duration, Set starts the next one and Delete takes it back.
class ManualDutyPeriodPanel : public GaugesAndSpinnerPanel, public IDutyPeriodPanel {
public:
    void reset() override;
    void confirmCurrentEntry() override;

    void enableEvents() override;
    void disableEvents() override;
    /// Moves to the bottom of the stage, and gives the graph the height down to there.
    void updateSize(int stageWidth, int stageHeight) override;

protected:
    explicit ManualDutyPeriodPanel(HOSSession& session);

    void initialize() override;
    void onDispose() override;
    /// Both run whenever the log may have changed, and not before the session has one.
    virtual void updateResetButton();
    virtual void updateSetupButton() {}

    DutyLogController& controller() const { return session_.logController(); }
    DutyStatusToggleButton& dutyStatusPanel() const { return *dutyStatusPanel_; }

private:
    void onPressOK() override { confirmCurrentEntry(); }
    void onPressReset() override;
    void onChangeSpinnerValue() override;
    void onDutyStatusChanged(const DutyStatusEvent& event);
    void onClocksRefreshed(const ClockRefreshEvent& event);

    void initDutyStatusPanel();
    void listen(bool on);
    void updateButtons();
    bool isAtDayLimit() const;

    HOSSession& session_;
    std::shared_ptr<DutyStatusToggleButton> dutyStatusPanel_;
    scene::Owned<HOSKeyboardComponent> keyboardComponent_;
};

} // namespace haulcraft::hos
