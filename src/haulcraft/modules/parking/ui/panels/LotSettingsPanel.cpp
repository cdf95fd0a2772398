/*
 * Lets the user pick a lot and set its two distances, and carries each choice into the session and
 * the save. A pick goes through onScenarioPicked to selectScenario, which loads the lot's ranges
 * and stored values into the steppers and then calls applySettings; a change of a stepper goes to
 * applySettings directly. Listeners are taken off while code fills the picker or the steppers, so
 * that half-filled controls are not written back as if the user had set them.
 */
#include "haulcraft/modules/parking/ui/panels/LotSettingsPanel.hpp"

#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/events/SettingsChangedEvent.hpp"
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"
#include "toolkit/Label.hpp"
#include "toolkit/PickerList.hpp"

namespace haulcraft::parking {
namespace {

constexpr double PICKER_WIDTH = 320;
constexpr double RESET_BUTTON_WIDTH = 180;

// The range goes in first, so that the value is set against the new lot's limits and not the
// previous lot's. A negative stored value counts as nothing stored: with a default of 12, a stored
// -1 gives 12, while a stored 0 is passed on as 0.
void setUp(CustomNumericStepper& stepper, double min, double max, double stored, double defaultValue) {
    stepper.setMin(min);
    stepper.setMax(max);
    stepper.setValue(stored < 0 ? defaultValue : stored);
}

} // namespace

LotSettingsPanel::LotSettingsPanel(ParkingSession& session)
    : session_(session), resetButton_(scene::make<toolkit::Button>("Reset")) {
    addPickerRow("Parking Lot:", PICKER_WIDTH);
    addRow("Maneuvering Space:", {maneuveringStepper_});
    // Kept, because selectScenario gives this caption each lot's own wording.
    spacingCaption_ = &addRow("Horizontal Spacing:", {spacingStepper_});
    addRow("", {resetButton_});
    maneuveringStepper_->setIncrement(1);
    resetButton_->setWidth(RESET_BUTTON_WIDTH);
    resetButton_->addEventListener(scene::Event::TRIGGERED, this, &LotSettingsPanel::resetToDefaults);
    linkFocus();
}

void LotSettingsPanel::show() {
    const std::string name = session_.scenario() ? session_.scenario()->name() : ParkingSave::scenarioName();
    std::vector<toolkit::ListItem> items;
    for (const ScenarioPtr& scenario : Scenarios::getAllScenarios())
        items.push_back({scenario->name(), scenario});
    const auto named = std::ranges::find(items, name, &toolkit::ListItem::label);

    // Refilling the list must not count as a pick, which would replace the session's lot and store
    // its name.
    picker().removeEventListener(scene::Event::CHANGE, this, &LotSettingsPanel::onScenarioPicked);
    picker().setItems(items);
    // A name that no lot bears any more falls back to the first lot.
    picker().setSelectedIndex(named == items.end() ? 0 : static_cast<int>(named - items.begin()));
    // The listener is off, so the first lot has to be applied by hand. Later calls leave the
    // session's lot and the steppers as they are.
    if (!session_.scenario())
        onScenarioPicked();
    picker().addEventListener(scene::Event::CHANGE, this, &LotSettingsPanel::onScenarioPicked);
    announce();
}

bool LotSettingsPanel::onKeyDown(scene::KeyboardEvent& event) {
    if (event.keyCode != scene::Key::R)
        return SettingsPanelBase::onKeyDown(event);
    resetToDefaults();
    return true;
}

// Tab follows the order of the rows by itself.
void LotSettingsPanel::linkFocus() {
    // Closes the ring: Up from the top row goes to the last, and Down from the last goes to the
    // top.
    picker().setFocusNeighbour(toolkit::FocusMove::Up, resetButton_);
    resetButton_->setFocusNeighbour(toolkit::FocusMove::Down, &picker());
}

ScenarioPtr LotSettingsPanel::pickedScenario() const {
    const toolkit::ListItem* item = picker().selectedItem();
    // The cast must name the very type that show put into the item, or it throws.
    return item ? std::any_cast<ScenarioPtr>(item->data) : nullptr;
}

void LotSettingsPanel::onScenarioPicked() {
    if (const ScenarioPtr scenario = pickedScenario())
        selectScenario(scenario);
}

void LotSettingsPanel::selectScenario(const ScenarioPtr& scenario) {
    session_.setScenario(scenario);
    ParkingSave::setScenarioName(scenario->name());

    // With the listeners on, setting the first stepper could run applySettings while the second
    // still held the old lot's distance, and store that under the new lot's name.
    listenToSteppers(false);
    setUp(*spacingStepper_, scenario->minHorizontalSpacing(), scenario->maxHorizontalSpacing(),
          ParkingSave::getSpaceBetweenTrucks(scenario->name()), scenario->defaultHorizontalSpacing());
    setUp(*maneuveringStepper_, scenario->minVerticalSpacing(), scenario->maxVerticalSpacing(),
          ParkingSave::getFarWallDistance(scenario->name()), scenario->defaultVerticalSpacing());
    listenToSteppers(true);

    spacingCaption_->setText(scenario->horizontalSpacingLabel());
    invalidate();
    // The steppers were silent above, so their values are applied by hand.
    applySettings();
    announce();
}

void LotSettingsPanel::listenToSteppers(bool listening) {
    for (const auto& stepper : {maneuveringStepper_, spacingStepper_})
        stepper->setEventListener(listening, scene::Event::CHANGE, this, &LotSettingsPanel::applySettings);
}

void LotSettingsPanel::applySettings() {
    // During a drive, changes are neither applied nor stored.
    if (isDriving())
        return;
    session_.refreshProperties();
    session_.setParkingSpaceWidth(spacingStepper_->value());
    session_.setFarWallDistance(maneuveringStepper_->value());
    // The second of these writes both out.
    ParkingSave::setSpaceBetweenTrucks(session_.scenario()->name(), spacingStepper_->value());
    // The session must have a lot by now, since its name is read without a check; selectScenario
    // sets the lot before the steppers can call this.
    ParkingSave::setFarWallDistance(session_.scenario()->name(), maneuveringStepper_->value());
}

void LotSettingsPanel::resetToDefaults() {
    if (const ScenarioPtr scenario = pickedScenario()) {
        // Setting the steppers is enough: their change events carry the values on through
        // applySettings.
        spacingStepper_->setValue(scenario->defaultHorizontalSpacing());
        maneuveringStepper_->setValue(scenario->defaultVerticalSpacing());
    }
}

void LotSettingsPanel::announce() {
    dispatchEvent(SettingsChangedEvent::CHANGED_TRACTOR_OR_SCENARIO, {.text = lotName()});
}

} // namespace haulcraft::parking
