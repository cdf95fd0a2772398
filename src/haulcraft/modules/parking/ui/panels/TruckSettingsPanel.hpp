#pragma once

#include "haulcraft/modules/parking/ui/controls/CustomNumericStepper.hpp"
#include "haulcraft/modules/parking/ui/panels/SettingsPanelBase.hpp"

namespace haulcraft::parking {

class ParkingSession;
class VehicleCollection;

/// Chooses the tractor, its top speed and the trailer's KCRA, which it applies to the session at once and stores. It
/// sends `SettingsChangedEvent::CHANGED_TRACTOR_OR_SCENARIO`, and the bubbling "pressedSettings" for the editor.
class TruckSettingsPanel final : public SettingsPanelBase {
public:
    TruckSettingsPanel(VehicleCollection& catalogue, ParkingSession& session);

    /// Refills the picker and gives the session's trailer its KCRA. The session has its truck by then.
    void show();
    /// Without the mark of a fixed preset.
    std::string tractorName() const;
    /// Sets the speed level.
    void setMaxSpeed(int level) { topSpeedStepper_->setValue(level); }

    CustomNumericStepper& topSpeedStepper() const { return *topSpeedStepper_; }
    CustomNumericStepper& kcraStepper() const { return *kcraStepper_; }

private:
    void linkFocus();
    void onTractorPicked();
    void refreshKCRA();
    void applyKCRA();
    void onKCRAChanged();
    void onTopSpeedChanged();
    void announce();

    VehicleCollection& catalogue_;
    ParkingSession& session_;
    std::shared_ptr<toolkit::Button> editButton_;
    std::shared_ptr<CustomNumericStepper> topSpeedStepper_ = scene::make<CustomNumericStepper>();
    std::shared_ptr<CustomNumericStepper> kcraStepper_ = scene::make<CustomNumericStepper>();
};

} // namespace haulcraft::parking
