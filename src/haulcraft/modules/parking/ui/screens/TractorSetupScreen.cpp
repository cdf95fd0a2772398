/*
 * Edits the catalogue's tractors through a list, a name field and a stepper for each dimension,
 * with a preview beside them. Selecting an entry copies it into selectedTractor_; edits change
 * that copy, and storeSelected writes it back. Custom tractors come first in the catalogue, and
 * isCustomSelected keeps the fixed presets after them from being changed. While a selection is
 * being shown, showingSelection_ keeps the controls' change events from counting as edits. The
 * screen can be built before the catalogue has its entries, in which case fill completes it later.
 */
#include "haulcraft/modules/parking/ui/screens/TractorSetupScreen.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/modules/parking/ui/controls/PresetListItemRenderer.hpp"
#include "haulcraft/modules/parking/ui/controls/TractorItems.hpp"
#include "haulcraft/modules/parking/ui/screens/TractorPreview.hpp"
#include "haulcraft/shared/controls/BackButtonAlert.hpp"
#include "haulcraft/shared/controls/ErrorAlert.hpp"
#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "platform/Host.hpp"
#include "platform/Log.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Engine.hpp"
#include "toolkit/Header.hpp"
#include "toolkit/Label.hpp"
#include "toolkit/List.hpp"
#include "toolkit/TextInput.hpp"

namespace haulcraft::parking {
namespace {

using scene::Event;
using namespace ParkingConstants;

// Ties a stepper's label and range to a field. The member pointer lets one loop read and write
// every dimension alike.
struct Dimension {
    const char* label;
    double TractorDimensions::*feet;
    double min;
    double max;
    /// The cab ends a fixed distance ahead of the drive axles, so it grows with what lies before them.
    bool lengthensCab;
};

// An index into this array is also the index into dimensionRows_, and the order is that of the
// rows down the screen.
constexpr std::array<Dimension, 3> DIMENSIONS{{
    {"Nose-to-Steer", &TractorDimensions::noseToSteer, MIN_NOSE_TO_STEER, MAX_NOSE_TO_STEER, true},
    {"Wheelbase", &TractorDimensions::wheelBase, MIN_WHEELBASE, MAX_WHEELBASE, true},
    {"Turning Diameter", &TractorDimensions::minimumTurningDiameter, MIN_TURNING_DIAMETER, MAX_TURNING_DIAMETER, false},
}};

constexpr const char* NAME_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-_[],<>()'\"";

constexpr double MARGIN = 20;
/// Clear of the notch.
constexpr double ULTRA_WIDE_IOS_LEFT_MARGIN = 50;
constexpr double GAP = 10;
constexpr double BACK_BUTTON_WIDTH = 100;
constexpr double BUTTON_HEIGHT = 44;
constexpr double DIVIDER_WIDTH = 2;
constexpr double STEPPER_GAP = 34;
/// From the first stepper down to the preview's steer axle.
constexpr double STEER_AXLE_GAP = 5;
/// Shares of the stage's width.
constexpr double LIST_WIDTH = 0.4;
constexpr double PICTURE_WIDTH = 0.25;

double leftMargin() {
    const bool ios = platform::Host::instance().operatingSystem() == platform::OperatingSystem::IOS;
    return ios && Device::isUltraWidescreenAspectRatio() ? ULTRA_WIDE_IOS_LEFT_MARGIN : MARGIN;
}

void place(toolkit::Control& control, const scene::Rect& box) {
    control.setPosition(box.topLeft());
    control.setSize(box.width, box.height);
}

} // namespace

TractorSetupScreen::TractorSetupScreen(VehicleCollection& catalogue) : Menu(nullptr, false), catalogue_(catalogue) {
    buildHeader();
    buildCatalogueColumn();
    buildDimensionRows();
    turningPicture_ = addNew<scene::Image>(quillon::AssetLoader::assets().getTexture("TurningDiameter"));
    lblUnits_ = addNew<toolkit::Label>("Dimensions in feet", StyleNames::CENTER_LABEL);
    // The program can exit while the name field still has the focus, before any focus-out has
    // saved the name.
    scene::nativeStage().addEventListener(scene::Stage::EXITING, this, &TractorSetupScreen::storeTypedName);
    // An empty catalogue is taken as not yet loaded. The fill has to wait, since it reads the
    // first tractor.
    if (catalogue_.size() > 0)
        fill();
    else
        catalogue_.addEventListener(Event::COMPLETE, this, &TractorSetupScreen::fill);
}

const TrailerProperties& TractorSetupScreen::selectedTrailerProperties() const {
    // Trailers and tractors share one index. An index outside the list makes this throw, so
    // storeSelected checks the selection first.
    return catalogue_.allTrailers().at(lPresets_->selectedIndex());
}

void TractorSetupScreen::show() {
    // Lets a failed write be reported again, once for each time the screen is shown.
    failedWriteReported_ = false;
    Menu::show();
    // The catalogue's selection may have been changed elsewhere, as by the truck panel's picker,
    // since this screen was last shown.
    lPresets_->setSelectedIndex(catalogue_.selectedIndex());
    lPresets_->scrollToIndex(lPresets_->selectedIndex(), 0);
}

void TractorSetupScreen::hide() {
    // Hands the list's selection to the catalogue a last time before the screen goes.
    if (eventsOn_)
        onSelectedPreset();
    Menu::hide();
    removeFromParent();
}

void TractorSetupScreen::enableEvents() {
    Menu::enableEvents();
    setEventsOn(true);
}

void TractorSetupScreen::disableEvents() {
    Menu::disableEvents();
    setEventsOn(false);
}

void TractorSetupScreen::updateSize(int stageWidth, int stageHeight) {
    // There is no preview until fill has run, and fill calls this again itself.
    if (!preview_)
        return;
    header_->setWidth(stageWidth);
    header_->validate();
    const double top = header_->height() + MARGIN;
    // On a stage of 1000 by 600 with a header 50 high and the plain margin, top is 70 and the
    // column runs from x 20 to 420 and from y 70 to 580. The dimensions then start at x 440.
    const scene::Rect column{leftMargin(), top, stageWidth * LIST_WIDTH, stageHeight - MARGIN - top};
    layOutCatalogueColumn(column);
    layOutDimensions({column.right() + MARGIN, top}, stageWidth);
    lblUnits_->validate();
    lblUnits_->setPosition(stageWidth - GAP - lblUnits_->width(), stageHeight - GAP - lblUnits_->height());
}

void TractorSetupScreen::buildHeader() {
    btnBack_ = scene::make<toolkit::Button>("Back");
    btnBack_->setWidth(BACK_BUTTON_WIDTH);
    header_ = addNew<toolkit::Header>("Tractor Setup");
    header_->setLeftItems({btnBack_});
}

void TractorSetupScreen::buildCatalogueColumn() {
    tiPresetName_ = addNew<toolkit::TextInput>();
    tiPresetName_->setStyleName(StyleNames::PRESET_NAME_TEXT_INPUT);
    tiPresetName_->setMaxChars(MAX_TRACTOR_NAME_LENGTH);
    tiPresetName_->setAllowedCharacters(NAME_CHARACTERS);
    lPresets_ = addNew<toolkit::List>();
    lPresets_->setItemRendererFactory([] { return scene::make<PresetListItemRenderer>(); });
    btnNew_ = addNew<toolkit::Button>("New", StyleNames::SKINNY_BUTTON);
    btnDelete_ = addNew<toolkit::Button>("Delete", StyleNames::SKINNY_BUTTON);
    buttonDivider_ = addNew<scene::Quad>(DIVIDER_WIDTH, BUTTON_HEIGHT);
}

void TractorSetupScreen::buildDimensionRows() {
    for (std::size_t i = 0; i < DIMENSIONS.size(); ++i) {
        dimensionRows_[i] = {addNew<CustomNumericStepper>(), addNew<toolkit::Label>(DIMENSIONS[i].label)};
        dimensionRows_[i].stepper->setMin(DIMENSIONS[i].min);
        dimensionRows_[i].stepper->setMax(DIMENSIONS[i].max);
    }
}

void TractorSetupScreen::fill() {
    // The order matters: onSelectedPreset reads the list's selection and draws into the preview,
    // so both must exist first. The first tractor only serves to build the preview, and the
    // selected one replaces it at once.
    refillList(catalogue_.selectedIndex());
    preview_ = addNew<TractorPreview>(catalogue_.allTractors().front());
    onSelectedPreset();
    // Earlier calls of updateSize returned without a layout, so it is made up for here if the
    // screen is already on a stage.
    if (const scene::Stage* stage = this->stage())
        updateSize(stage->stageWidth(), stage->stageHeight());
}

void TractorSetupScreen::layOutCatalogueColumn(const scene::Rect& column) {
    // The name field gets the height of a stepper, so the two line up across the columns.
    const double nameHeight = dimensionRows_.front().stepper->preferredHeight(column.width);
    // The list takes what the name and the buttons leave. In a column from y 70 to 580 with a name
    // 40 high, the buttons start at 536 and the list runs from 120 to 526.
    const double buttonsY = column.bottom() - BUTTON_HEIGHT;
    const double buttonWidth = column.width / 2;
    place(*tiPresetName_, {column.x, column.y, column.width, nameHeight});
    place(*lPresets_, scene::Rect::fromEdges(column.x, column.y + nameHeight + GAP, column.right(), buttonsY - GAP));
    place(*btnNew_, {column.x, buttonsY, buttonWidth, BUTTON_HEIGHT});
    place(*btnDelete_, {column.right() - buttonWidth, buttonsY, buttonWidth, BUTTON_HEIGHT});
    buttonDivider_->setPosition(column.center().x - DIVIDER_WIDTH / 2, buttonsY);
}

void TractorSetupScreen::layOutDimensions(scene::Point corner, int stageWidth) {
    // The preview's origin is its steer axle and not its corner, so the box's x is needed to place
    // its left edge: with an x of -30, the preview is set 30 to the right of the corner.
    const scene::Rect previewBox = preview_->boundsUnder({});
    const double x = corner.x + previewBox.width + GAP;
    double y = corner.y;
    for (const auto& [stepper, label] : dimensionRows_) {
        stepper->validate();
        label->validate();
        stepper->setPosition(x, y);
        // Centres the label on its stepper: 20 high beside 40, it sits 10 lower.
        label->setPosition(x + stepper->width() + GAP, y + (stepper->height() - label->height()) / 2);
        y += stepper->height() + STEPPER_GAP;
    }
    preview_->setPosition(corner.x - previewBox.x, dimensionRows_.front().stepper->bounds().bottom() + STEER_AXLE_GAP);
    turningPicture_->scaleToWidth(stageWidth * PICTURE_WIDTH);
    turningPicture_->setPosition(x, dimensionRows_.back().stepper->bounds().bottom() + GAP);
}

void TractorSetupScreen::setEventsOn(bool on) {
    // Remembered for refillList, which must not add a listener while the events are off, and for
    // hide.
    eventsOn_ = on;
    lPresets_->setEventListener(on, Event::CHANGE, this, &TractorSetupScreen::onSelectedPreset);
    for (const auto& [stepper, label] : dimensionRows_) {
        stepper->setEventListener(on, Event::CHANGE, this, &TractorSetupScreen::onDimensionChanged);
        if (on)
            stepper->enableEvents();
        else
            stepper->disableEvents();
    }
    tiPresetName_->setEventListener(on, Event::CHANGE, this, &TractorSetupScreen::onNameChanged);
    tiPresetName_->setEventListener(on, toolkit::Control::FOCUS_OUT, this, &TractorSetupScreen::onNameFocusOut);
    btnBack_->setEventListener(on, Event::TRIGGERED, this, &TractorSetupScreen::onPressBack);
    btnNew_->setEventListener(on, Event::TRIGGERED, this, &TractorSetupScreen::onPressNew);
    btnDelete_->setEventListener(on, Event::TRIGGERED, this, &TractorSetupScreen::onPressDelete);
    SharedKeyboardController::instance().setKeyDownListener(on, this, &TractorSetupScreen::onKeyDown,
                                                            KeyPriority::TRACTOR_SETUP);
}

void TractorSetupScreen::refillList(int selectedIndex) {
    // Refilling must not run onSelectedPreset. It would reset the name field during typing, as
    // onNameChanged refills the list at each change. Callers that need the new selection shown
    // call onSelectedPreset themselves.
    lPresets_->removeEventListener(Event::CHANGE, this, &TractorSetupScreen::onSelectedPreset);
    lPresets_->setItems(tractorItems(catalogue_));
    lPresets_->setSelectedIndex(selectedIndex);
    lPresets_->setEventListener(eventsOn_, Event::CHANGE, this, &TractorSetupScreen::onSelectedPreset);
}

bool TractorSetupScreen::isCustomSelected() const {
    // With 3 custom tractors, indices 0 to 2 can be edited and those from 3 on are fixed presets.
    return lPresets_->selectedItem() && lPresets_->selectedIndex() < catalogue_.numCustomVehicles();
}

void TractorSetupScreen::onSelectedPreset() {
    if (!lPresets_->selectedItem())
        return;
    const int index = lPresets_->selectedIndex();
    const bool editable = isCustomSelected();
    // A copy, so edits do not reach the catalogue until they are saved or, for the name, passed to
    // rename.
    selectedTractor_ = catalogue_.allTractors()[index];
    preview_->applyProperties(selectedTractor_);

    // Without this flag, setting the first stepper could run onDimensionChanged while the others
    // still showed the previous tractor, and save that mixture under the new one.
    showingSelection_ = true;
    tiPresetName_->setText(selectedTractor_.name);
    for (std::size_t i = 0; i < DIMENSIONS.size(); ++i) {
        dimensionRows_[i].stepper->setValue(selectedTractor_.*DIMENSIONS[i].feet);
        dimensionRows_[i].stepper->setEnabled(editable);
    }
    showingSelection_ = false;

    tiPresetName_->setEnabled(editable);
    btnDelete_->setEnabled(editable);
    catalogue_.setSelectedIndex(index);
}

void TractorSetupScreen::onDimensionChanged() {
    if (showingSelection_)
        return;
    for (std::size_t i = 0; i < DIMENSIONS.size(); ++i) {
        const double feet = dimensionRows_[i].stepper->value();
        // The exchange yields the old value, so the cab changes by the difference. A nose that
        // goes from 4 to 5 feet adds 1 to the cab's length; the dimensions that were not touched
        // add 0.
        const double before = std::exchange(selectedTractor_.*DIMENSIONS[i].feet, feet);
        if (DIMENSIONS[i].lengthensCab)
            selectedTractor_.cabLength += feet - before;
    }
    preview_->applyProperties(selectedTractor_);
    onPressSave();
}

void TractorSetupScreen::onNameChanged() {
    if (showingSelection_ || !isCustomSelected())
        return;
    selectedTractor_.name = tiPresetName_->text();
    // Stays set until a save succeeds, so that storeTypedName can still store the name if the
    // screen closes first.
    nameUnsaved_ = true;
    catalogue_.rename(lPresets_->selectedIndex(), selectedTractor_.name);
    refillList(lPresets_->selectedIndex());
}

void TractorSetupScreen::onNameFocusOut() {
    platform::trace("Autosave after editing tractor name!");
    onPressSave();
}

bool TractorSetupScreen::storeSelected() {
    // A fixed preset has nothing to store, which counts as success and raises no alert.
    if (!isCustomSelected())
        return true;
    const bool stored = catalogue_.save(lPresets_->selectedIndex(), selectedTractor_, selectedTrailerProperties());
    // A failed save keeps the flag, so closing the screen tries once more.
    nameUnsaved_ = nameUnsaved_ && !stored;
    return stored;
}

// The module or the window is closing, so there is nobody left to tell of a failure.
void TractorSetupScreen::storeTypedName() {
    if (nameUnsaved_)
        storeSelected();
}

void TractorSetupScreen::onPressSave() {
    if (!storeSelected())
        reportFailedWrite();
}

void TractorSetupScreen::reportFailedWrite() {
    // Each step of a stepper saves, so a lasting failure would otherwise raise an alert at every
    // step.
    if (!std::exchange(failedWriteReported_, true))
        showUnableToSaveAlert();
}

void TractorSetupScreen::onPressNew() {
    catalogue_.addNew();
    // The new tractor is expected at the end of the custom ones: if it is the third, index 2 is
    // selected.
    refillList(catalogue_.numCustomVehicles() - 1);
    lPresets_->scrollToIndex(lPresets_->selectedIndex());
    // Has to come before the save, which writes selectedTractor_; until this call that is still
    // the tractor selected before.
    onSelectedPreset();
    onPressSave();
}

void TractorSetupScreen::onPressDelete() {
    // Nothing is deleted yet. The Delete button of the alert calls deleteSelected.
    BackButtonAlert::show({.message = "Delete the tractor setting '" + selectedTractor_.name + "'?",
                           .title = "Delete tractor?",
                           .buttons = {{"Cancel"}, {"Delete", {this, &TractorSetupScreen::deleteSelected}}}});
}

void TractorSetupScreen::deleteSelected() {
    // Checked again, since this runs from the alert and not straight from the button press.
    if (!isCustomSelected())
        return;
    // If the deletion fails, the list and its selection stay as they are.
    if (!catalogue_.deleteIndex(lPresets_->selectedIndex()))
        return reportFailedWrite();
    // Index 0 is the first custom tractor or, if none is left, the first preset, for which
    // onSelectedPreset then disables the controls.
    refillList(0);
    lPresets_->scrollToIndex(0);
    onSelectedPreset();
}

void TractorSetupScreen::onPressBack() {
    // Saved before the event goes out, while a failure can still be reported on this screen.
    onPressSave();
    bubbleEvent(quillon::MenuEvent::PRESSED_BACK);
}

bool TractorSetupScreen::onKeyDown(scene::KeyboardEvent& event) {
    // Other keys are left to the listeners after this one.
    if (event.keyCode != scene::Key::Back)
        return false;
    event.swallow();
    onPressBack();
    return true;
}

void TractorSetupScreen::onDispose() {
    // Goes before the base's disposal, while the list that tells which tractor to store is still
    // in place.
    storeTypedName();
    Menu::onDispose();
}

} // namespace haulcraft::parking
