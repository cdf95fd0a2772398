#pragma once

#include "haulcraft/modules/parking/interfaces/IToggleableGameState.hpp"
#include "scene/KeyboardEvent.hpp"
#include "toolkit/LayoutGroup.hpp"

namespace toolkit {
class Label;
class PickerList;
} // namespace toolkit

namespace haulcraft::parking {

/// A framed panel of captioned controls under a picker. Each time its visibility is set it sends the bubbling
/// `SettingsPanelEvent`; while it is visible it takes keys, and sends "close" on Esc or Back.
class SettingsPanelBase : public toolkit::LayoutGroup, public IToggleableGameState {
public:
    void setState(ParkingState state) override { parkingState_ = state; }
    void setVisible(bool visible) override;

    toolkit::PickerList& picker() const { return *picker_; }

protected:
    SettingsPanelBase();

    /// Adds a row of controls beside a caption, which it returns. The panel's controls line up under each other.
    toolkit::Label& addRow(const std::string& caption, const Children& controls);
    /// Adds the row of the picker, with any controls to its right.
    void addPickerRow(const std::string& caption, double pickerWidth, Children beside = {});
    /// The picker's text; empty without a selection.
    std::string pickedLabel() const;

    bool isDriving() const { return parkingState_ == ParkingState::DRIVING; }
    virtual bool onKeyDown(scene::KeyboardEvent& event);

    void commitProperties() override;

private:
    void clearFocus();
    void onEscape();

    std::shared_ptr<toolkit::PickerList> picker_;
    std::vector<std::shared_ptr<toolkit::Label>> captions_;
    ParkingState parkingState_ = ParkingState::SETUP;
};

} // namespace haulcraft::parking
