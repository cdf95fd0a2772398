#pragma once

#include "haulcraft/modules/parking/interfaces/IParkingScenario.hpp"
#include "haulcraft/modules/parking/ui/controls/CustomNumericStepper.hpp"
#include "haulcraft/modules/parking/ui/panels/SettingsPanelBase.hpp"

namespace haulcraft::parking {

class ParkingSession;

/// Chooses the lot and its two distances, which it applies to the session at once and stores for each lot. It sends
/// `SettingsChangedEvent::CHANGED_TRACTOR_OR_SCENARIO`.
class LotSettingsPanel final : public SettingsPanelBase {
public:
    explicit LotSettingsPanel(ParkingSession& session);

    /// Refills the picker. The first call gives the session its lot: the stored one, or else the first.
    void show();
    std::string lotName() const { return pickedLabel(); }

    CustomNumericStepper& maneuveringStepper() const { return *maneuveringStepper_; }
    CustomNumericStepper& spacingStepper() const { return *spacingStepper_; }

private:
    bool onKeyDown(scene::KeyboardEvent& event) override;
    void linkFocus();
    ScenarioPtr pickedScenario() const;
    void onScenarioPicked();
    void selectScenario(const ScenarioPtr& scenario);
    void listenToSteppers(bool listening);
    void applySettings();
    void resetToDefaults();
    void announce();

    ParkingSession& session_;
    std::shared_ptr<CustomNumericStepper> maneuveringStepper_ = scene::make<CustomNumericStepper>();
    std::shared_ptr<CustomNumericStepper> spacingStepper_ = scene::make<CustomNumericStepper>();
    std::shared_ptr<toolkit::Button> resetButton_;
    toolkit::Label* spacingCaption_ = nullptr;
};

} // namespace haulcraft::parking
