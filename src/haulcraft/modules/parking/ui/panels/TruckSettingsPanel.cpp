/*
 * Ties a tractor picker and two steppers to the catalogue, the session and the save. A picked
 * tractor is selected in the catalogue, after which the KCRA stepper takes the range of the
 * session's trailer and hands its value to that trailer. A change of a stepper is stored and
 * applied at once.
 */
#include "haulcraft/modules/parking/ui/panels/TruckSettingsPanel.hpp"

#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/events/SettingsChangedEvent.hpp"
#include "haulcraft/modules/parking/ui/controls/TractorItems.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "toolkit/PickerList.hpp"

namespace haulcraft::parking {
namespace {

constexpr double PICKER_WIDTH = 370;
constexpr double EDIT_BUTTON_WIDTH = 84;

} // namespace

TruckSettingsPanel::TruckSettingsPanel(VehicleCollection& catalogue, ParkingSession& session)
    : catalogue_(catalogue), session_(session), editButton_(scene::make<toolkit::Button>("Edit")) {
    addPickerRow("Tractor:", PICKER_WIDTH, {editButton_});
    addRow("Top Speed:", {topSpeedStepper_});
    addRow("Trailer KCRA:", {kcraStepper_});
    linkFocus();

    editButton_->setWidth(EDIT_BUTTON_WIDTH);
    editButton_->setLayoutData({.percentHeight = 100});
    // No range is set here; it depends on the trailer, and refreshKCRA reads it from the session
    // when the panel is shown.
    kcraStepper_->setValue(ParkingSave::KCRA());
    topSpeedStepper_->setMin(ParkingConstants::MIN_SPEED_LEVEL);
    topSpeedStepper_->setMax(ParkingConstants::MAX_SPEED_LEVEL);
    topSpeedStepper_->setValue(ParkingSave::topSpeed());
    topSpeedStepper_->setIncrement(1);

    // The listeners come last, so that loading the stored values above does not run the handlers
    // that store them.
    editButton_->addEventListener(scene::Event::TRIGGERED, this,
                                  [this] { bubbleEvent(quillon::MenuEvent::PRESSED_SETTINGS); });
    kcraStepper_->addEventListener(scene::Event::CHANGE, this, &TruckSettingsPanel::onKCRAChanged);
    topSpeedStepper_->addEventListener(scene::Event::CHANGE, this, &TruckSettingsPanel::onTopSpeedChanged);
}

void TruckSettingsPanel::show() {
    // A change event from setItems would write the picker's index into the catalogue before that
    // index is read back below.
    picker().removeEventListener(scene::Event::CHANGE, this, &TruckSettingsPanel::onTractorPicked);
    // The items must stand in the catalogue's order, because the picker's index is used as the
    // catalogue's index both here and in onTractorPicked.
    picker().setItems(tractorItems(catalogue_));
    picker().setSelectedIndex(catalogue_.selectedIndex());
    picker().addEventListener(scene::Event::CHANGE, this, &TruckSettingsPanel::onTractorPicked);
    refreshKCRA();
    announce();
}

std::string TruckSettingsPanel::tractorName() const {
    std::string name = pickedLabel();
    // Cuts one character out where the mark first occurs. A name without the mark comes back
    // whole.
    if (const std::size_t mark = name.find(VehicleCollection::PRESET_MARK); mark != std::string::npos)
        name.erase(mark, 1);
    return name;
}

void TruckSettingsPanel::linkFocus() {
    using toolkit::FocusMove;
    picker().setFocusNeighbour(FocusMove::Down, topSpeedStepper_);
    // Up from the picker wraps round to the last stepper, whose Down leads back to it.
    picker().setFocusNeighbour(FocusMove::Up, kcraStepper_);
    topSpeedStepper_->setFocusNeighbour(FocusMove::Up, &picker());
    kcraStepper_->setFocusNeighbour(FocusMove::Down, &picker());
    // The button shares the picker's row, so Down leads from both to the speed stepper.
    editButton_->setFocusNeighbour(FocusMove::Down, topSpeedStepper_);
    editButton_->setFocusNeighbour(FocusMove::Up, &picker());
}

void TruckSettingsPanel::onTractorPicked() {
    if (!picker().selectedItem())
        return;
    catalogue_.setSelectedIndex(picker().selectedIndex());
    refreshKCRA();
    announce();
}

// The KCRA carries over from one tractor to the next, as far as the new trailer's range allows.
void TruckSettingsPanel::refreshKCRA() {
    kcraStepper_->setMax(session_.trailerProperties().kcraMax);
    kcraStepper_->setMin(session_.trailerProperties().kcraMin);
    // Called even if the range left the value alone, since the trailer may be a new one that has
    // not had the value yet.
    applyKCRA();
}

void TruckSettingsPanel::applyKCRA() {
    // The trailer gets the value first, so that the refresh works from the new one.
    session_.trailerProperties().currentKCRA = kcraStepper_->value();
    session_.refreshProperties();
}

void TruckSettingsPanel::onKCRAChanged() {
    // The value goes to three places: the save, from which the constructor starts the stepper, the
    // catalogue's entry for the selected tractor, and the session's trailer.
    ParkingSave::setKCRA(kcraStepper_->value());
    catalogue_.setKCRA(catalogue_.selectedIndex(), kcraStepper_->value());
    applyKCRA();
}

void TruckSettingsPanel::onTopSpeedChanged() {
    // The cast drops any fraction. Levels set through setMaxSpeed reach the session this way too,
    // by the stepper's change event.
    const int level = static_cast<int>(topSpeedStepper_->value());
    session_.setSpeedLevel(level);
    ParkingSave::setTopSpeed(level);
}

void TruckSettingsPanel::announce() {
    dispatchEvent(SettingsChangedEvent::CHANGED_TRACTOR_OR_SCENARIO, {.text = tractorName()});
}

} // namespace haulcraft::parking
