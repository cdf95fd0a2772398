/*
 * Connects the scaling controls to the session and shows the session's results over the rig. A
 * slider, button, arrow or key changes the session or a notched part; the weight, fuel and
 * position events that follow then refresh the gauges, labels and sliders. The constructor builds
 * the children and reads saved settings, updateSize places everything from the rig's current
 * bounds, and enableEvents connects the listeners. Saved notches are restored only after that
 * connection, so that the session hears of them. The session is the shared state: the cargo slider
 * and the fuel gauge both write to it and follow it.
 */
#include "haulcraft/modules/scaling/ui/ScalingAppUI.hpp"

#include "haulcraft/modules/scaling/ScalingConfigLoader.hpp"
#include "haulcraft/modules/scaling/ScalingSave.hpp"
#include "haulcraft/modules/scaling/ui/Factory.hpp"
#include "haulcraft/shared/controls/BackButtonAlert.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::scaling {
namespace {

using namespace ScalingConstants;
using scene::Align;
using scene::Event;
using scene::Key;
using scene::Rect;

// Just under four inches.
constexpr double FIFTH_WHEEL_NOTCH_FEET = 0.33;
// Five presses move the cargo one foot.
constexpr double CARGO_FEET_PER_KEYPRESS = 0.2;

/// The sizes that are tighter on an ultra-wide screen, whose stage is low.
struct Metrics {
    double margin;
    double sliderWidth;
    double arrowHeightShare;
};
constexpr Metrics USUAL_METRICS{16, 240, 1};
constexpr Metrics ULTRA_WIDE_METRICS{13, 200, 0.9};

constexpr double SLIDER_HEIGHT = 48;
constexpr double BOTTOM_MARGINS = 1.5;
constexpr double INFO_BUTTON_STRETCH = 1.25;
constexpr double GUIDE_SCALE = 0.15;
constexpr double GUIDE_GAP = 6;
constexpr double GAUGE_GAP = 3;

/// Places on the rig, as shares of the cab's width, the trailer's width and the tandem's height.
constexpr double STEER_AXLE = 0.11;
constexpr double DRIVE_AXLES_START = 0.61;
constexpr double KCRA_LABEL_CENTER = 0.55;
constexpr double KCRA_LABEL_BOTTOM = 0.4;

/// In gauge widths: how far a gauge begins ahead of the drive axles, and of the trailer's end.
constexpr double DRIVE_GAUGE_LEAD = 0.08;
constexpr double TRAILER_GAUGE_LEAD = 1.3;

const Metrics& metrics() {
    return Device::isUltraWidescreenAspectRatio() ? ULTRA_WIDE_METRICS : USUAL_METRICS;
}

// Validation comes first because the pivot is worked out from the control's size, which may be out
// of date after a change of text or style.
void anchorAtTopCenter(toolkit::Control& control) {
    control.validate();
    control.alignPivot(Align::Center, Align::Start);
}

void placeTopCenter(toolkit::Control& control, double x, double y) {
    anchorAtTopCenter(control);
    control.setPosition(x, y);
}

// New text can change the label's width, so the pivot is set again each time; otherwise the text
// would drift off the x at which it was placed.
void showCentered(toolkit::Label& label, const std::string& text) {
    label.setText(text);
    anchorAtTopCenter(label);
}

void setEnabled(quillon::IEventToggle& control, bool enabled) {
    enabled ? control.enableEvents() : control.disableEvents();
}

// Used for both directions, so that each listener added with true is removed by the same call with
// false. The arrows and the part are switched together, which keeps a part from being dragged
// while its arrows are off.
void connect(bool listening, ArrowButtonPair& arrows, DraggableComponentBase& part) {
    setEnabled(arrows, listening);
    setEnabled(part, listening);
    arrows.setEventListener(listening, ArrowButtonEvent::PRESS_LESS, &part, &DraggableComponentBase::shiftLeft);
    arrows.setEventListener(listening, ArrowButtonEvent::PRESS_MORE, &part, &DraggableComponentBase::shiftRight);
}

} // namespace

// The order matters. The notched parts take references to handles and guides that must exist by
// then, and the exit listener comes last because save reads both parts.
ScalingAppUI::ScalingAppUI(std::shared_ptr<ScalingSession> session, bool allowHome) : session_(std::move(session)) {
    buildArrows();
    buildHeader(allowHome);
    buildReadouts();
    buildFuelGauge();
    buildCargoSlider();
    buildNotchedParts();
    arrangeGreeting();
    scene::nativeStage().addEventListener(scene::Stage::EXITING, this, &ScalingAppUI::save);
}

// Saving comes first, since it reads the notch indices from the two parts that are disposed of
// next.
void ScalingAppUI::onDispose() {
    save();
    fifthWheel_->dispose();
    tandem_->dispose();
    Menu::onDispose();
}

// Building

void ScalingAppUI::buildArrows() {
    for (NotchControls* controls : {&fifthWheelControls_, &tandemControls_}) {
        controls->arrows = addNew<ArrowButtonPair>();
        // On an ultra-wide screen a button 50 high becomes 45; elsewhere the share is 1 and the
        // height stays as it was, apart from the conversion to a whole number.
        controls->arrows->setButtonHeight(
            platform::toInt(metrics().arrowHeightShare * controls->arrows->buttonHeight()));
    }
}

void ScalingAppUI::buildHeader(bool allowHome) {
    newCargoButton_ = scene::make<toolkit::Button>("New Cargo");
    newCargoButton_->setFocusEnabled(false);
    infoButton_ = scene::make<toolkit::Button>("Info");
    infoButton_->setFocusEnabled(false);

    Children leftItems{newCargoButton_};
    if (allowHome) {
        const auto homeButton = scene::make<toolkit::Button>("", StyleNames::HOME_BUTTON);
        homeButton->addEventListener(Event::TRIGGERED, this, &ScalingAppUI::onPressHome);
        // Home goes in front of New Cargo, so it is the leftmost item.
        leftItems.insert(leftItems.begin(), homeButton);
    }

    header_ = addNew<toolkit::Header>(TITLE);
    header_->setLeftItems(leftItems);
    header_->setRightItems({infoButton_});
}

void ScalingAppUI::buildReadouts() {
    kcraLabel_ = Factory::makeLabel(false);
    grossHeading_ = scene::make<toolkit::Label>("Gross", toolkit::Label::HEADING_STYLE_NAME);
    grossHeading_->setTouchable(false);
    grossValue_ = Factory::makeLabel();
    grossValue_->setText("55,555 LBS");

    steerGauge_ = Factory::makeBarGauge(0, Config::MAX_STEER_WEIGHT());
    driveGauge_ = Factory::makeBarGauge(0, Config::MAX_DRIVE_WEIGHT());
    trailerGauge_ = Factory::makeBarGauge(0, Config::MAX_TRAILER_WEIGHT());

    for (const auto& readout :
         Children{kcraLabel_, grossHeading_, grossValue_, steerGauge_, driveGauge_, trailerGauge_})
        addChild(readout);
}

void ScalingAppUI::buildFuelGauge() {
    fuelGauge_ = addNew<FuelGauge>();
    fuelGauge_->setHeight(SLIDER_HEIGHT);
    // A stored fuel level only decides which source is used: the value itself comes from the
    // session. Without one, the configured starting level applies.
    fuelGauge_->setFuelPercentage(ScalingSave::fuelLevel() ? session_->fuelPercentage()
                                                           : Config::STARTING_FUEL_PERCENTAGE());
    // No change listener is connected during construction, so the gauge's value is passed to the
    // session by hand.
    onFuelGaugeChange();
}

void ScalingAppUI::buildCargoSlider() {
    cargoSlider_ = addNew<BarSlider>("-", "+", "Cargo: ", " lbs");
    cargoSlider_->setHeight(SLIDER_HEIGHT);
    cargoSlider_->setMin(0);
    // The range and the step are set before the value, so that the saved cargo is applied against
    // the real limits.
    cargoSlider_->setMax(Config::MAX_CARGO_WEIGHT());
    cargoSlider_->setStep(Config::CARGO_GAUGE_STEP());
    cargoSlider_->setLockToStep(true);
    cargoSlider_->setValue(ScalingSave::cargo().value_or(0));
}

void ScalingAppUI::buildNotchedParts() {
    using Notches = DraggableComponentBase::Notches;

    // The tandem's handle travels twice as far as the tandem; at twice the width it still lies over it.
    const scene::Image& tandem = truck().trailerWheels();
    tandemControls_.handle = Factory::makeDraggable(2 * tandem.width(), tandem.height());
    fifthWheelControls_.handle = Factory::makeDraggable(truck().fifthWheel().width(), truck().fifthWheel().height());
    addChild(tandemControls_.handle);
    addChild(fifthWheelControls_.handle);
    // The guides are added after the handles and so lie above them, but they take no touches and
    // do not block a drag.
    tandemControls_.guide = addNew<NotchGuide>(NUM_TRAILER_WHEEL_NOTCHES);
    fifthWheelControls_.guide = addNew<NotchGuide>(NUM_FIFTH_WHEEL_NOTCHES);

    tandem_ = scene::makeOwned<TrailerWheelComponent>(
        truck(), *tandemControls_.handle,
        Notches{NUM_TRAILER_WHEEL_NOTCHES, TRAILER_WHEEL_NOTCH_FEET, -TRAILER_WHEEL_NOTCH_START_INDEX},
        *tandemControls_.guide);
    fifthWheel_ = scene::makeOwned<FifthWheelComponent>(truck(), *fifthWheelControls_.handle,
                                                        Notches{NUM_FIFTH_WHEEL_NOTCHES, FIFTH_WHEEL_NOTCH_FEET},
                                                        *fifthWheelControls_.guide);
}

// The count stops at the limit. With a limit of 3, launches stored as 0, 1 and 2 show the message
// and leave 3 behind, after which this returns early.
void ScalingAppUI::arrangeGreeting() {
    const int launches = ScalingSave::numLaunches();
    if (launches >= Config::TIMES_TO_DISPLAY_STARTUP_MESSAGE())
        return;
    ScalingSave::setNumLaunches(launches + 1);
    // The alert waits until the screen is on the stage.
    addEventListener(Event::ADDED_TO_STAGE, this, &ScalingAppUI::greet);
}

void ScalingAppUI::greet() {
    // Removing the listener keeps the message from showing again if this screen is taken off the
    // stage and put back.
    removeEventListener(Event::ADDED_TO_STAGE, this, &ScalingAppUI::greet);
    BackButtonAlert::show(
        {.message = "Adjust trailer wheels, 5th wheel, and fuel level to make it legal", .buttons = {{"OK"}}});
}

// Layout

void ScalingAppUI::updateSize(int stageWidth, int stageHeight) {
    // Both parts are aligned before anything else, because the guides and labels below are placed
    // from the bounds of the handles and the rig. The axle gauges must also precede the arrows,
    // which hang beneath them.
    fifthWheel_->alignParts();
    tandem_->alignParts();

    layOutHeader(stageWidth);
    layOutGuides();
    layOutKcraLabel();
    layOutBottomRow(stageWidth, stageHeight);
    layOutAxleGauges();
    layOutArrows();
}

void ScalingAppUI::layOutHeader(int stageWidth) {
    infoButton_->setWidth(INFO_BUTTON_STRETCH * infoButton_->preferredWidth());
    header_->setWidth(stageWidth);
}

void ScalingAppUI::layOutGuides() {
    const auto placeAbove = [&](NotchGuide& guide, const Rect& part) {
        guide.setScale(GUIDE_SCALE * truck().vehicleScale());
        // The guide's pivot is its centre, so half its height is taken off to leave the gap
        // between its lower edge and the part. The scale has to be set first, as it changes that
        // height.
        guide.setPosition(part.center().x, part.y - guide.height() / 2 - GUIDE_GAP);
    };
    placeAbove(*fifthWheelControls_.guide, truck().fifthWheel().bounds());
    placeAbove(*tandemControls_.guide, tandemControls_.handle->bounds());
}

// The label is placed by the height of a reading, but stays blank until a notched part first reports.
void ScalingAppUI::layOutKcraLabel() {
    const bool blank = kcraLabel_->text().empty();
    showKcra();
    const Rect trailer = truck().trailer().bounds();
    const Rect tandem = truck().trailerWheels().bounds();
    // The share marks where the label's bottom should be. With the tandem at y 300, 100 high, and
    // a label 30 high, the top is 300 + 40 - 30 = 310; if the trailer ends at 320, the label is
    // moved down to 320.
    const double top = tandem.y + KCRA_LABEL_BOTTOM * tandem.height - kcraLabel_->height();
    // The large text of a small screen would reach up into the trailer.
    kcraLabel_->setPosition(trailer.x + KCRA_LABEL_CENTER * trailer.width, std::max(top, trailer.bottom()));
    if (blank)
        showCentered(*kcraLabel_, "");
}

// The sliders hang from their bottom corners, so a different height grows upwards. With a margin
// of 16 they end 24 above the stage's lower edge, and the gross weight is then fitted to the fuel
// gauge's top and middle.
void ScalingAppUI::layOutBottomRow(int stageWidth, int stageHeight) {
    const double margin = metrics().margin;
    const auto place = [&](BarSlider& slider, Align side, double x) {
        slider.setWidth(metrics().sliderWidth);
        slider.alignPivot(side, Align::End);
        slider.setPosition(x, stageHeight - BOTTOM_MARGINS * margin);
    };
    place(*fuelGauge_, Align::Start, margin);
    place(*cargoSlider_, Align::End, stageWidth - margin);

    const Rect fuel = fuelGauge_->bounds();
    placeTopCenter(*grossHeading_, stageWidth / 2.0, fuel.y);
    placeTopCenter(*grossValue_, stageWidth / 2.0, fuel.center().y);
}

void ScalingAppUI::layOutAxleGauges() {
    const Rect cab = truck().cab().bounds();
    const double top = cab.bottom() + GAUGE_GAP;
    const double width = steerGauge_->width();
    const double steerX = cab.x + STEER_AXLE * cab.width - width / 2;

    // A gauge centred on the steer axle can run off the left edge. With the cab at x 0 and 600
    // wide and a gauge 165 wide, x would be 66 - 82.5 = -16.5, so the margin is used instead.
    steerGauge_->setPosition(steerX < 0 ? metrics().margin : steerX, top);
    driveGauge_->setPosition(cab.x + DRIVE_AXLES_START * cab.width - DRIVE_GAUGE_LEAD * width, top);
    // The gauge begins 1.3 widths before the trailer's end, so its right edge stays 0.3 of a width
    // inside it.
    trailerGauge_->setPosition(truck().trailer().bounds().right() - TRAILER_GAUGE_LEAD * width, top);
}

void ScalingAppUI::layOutArrows() {
    const double top = steerGauge_->bounds().bottom() + metrics().margin;
    placeTopCenter(*fifthWheelControls_.arrows, truck().fifthWheel().x(), top);
    placeTopCenter(*tandemControls_.arrows, trailerGauge_->bounds().center().x, top);
}

// Events

void ScalingAppUI::enableEvents() {
    Menu::enableEvents();
    setListening(true);
    // The exchange lets the saved notches in only on the first call. Later calls, after events
    // were off for a while, must not undo what the user has moved since. Listening is already on,
    // so the position handlers receive the changes.
    if (!std::exchange(notchesRestored_, true))
        restoreNotches();
}

void ScalingAppUI::disableEvents() {
    Menu::disableEvents();
    setListening(false);
}

// Adds or removes the whole set of listeners, so a new one placed here is undone by disableEvents
// as well. The exit listener is kept out of it, so the screen still saves while its events are
// off.
void ScalingAppUI::setListening(bool listening) {
    using Self = ScalingAppUI;

    setEnabled(*fuelGauge_, listening);
    setEnabled(*cargoSlider_, listening);
    connect(listening, *fifthWheelControls_.arrows, *fifthWheel_);
    connect(listening, *tandemControls_.arrows, *tandem_);

    fuelGauge_->setEventListener(listening, Event::CHANGE, this, &Self::onFuelGaugeChange);
    cargoSlider_->setEventListener(listening, Event::CHANGE, this, &Self::onCargoSliderChange);
    // The button resets the session alone; the N key goes through startOver, which also resets
    // both notched parts and the fuel gauge.
    newCargoButton_->setEventListener(listening, Event::TRIGGERED, session_.get(), &ScalingSession::reset);
    infoButton_->setEventListener(listening, Event::TRIGGERED, this, &Self::onPressInfo);
    session_->setEventListener(listening, FuelChangedEvent::FUEL_LEVEL_CHANGED, this, &Self::onFuelLevelChanged);
    session_->setEventListener(listening, WeightUpdatedEvent::UPDATED_WEIGHTS, this, &Self::onWeightsUpdated);
    fifthWheel_->setEventListener(listening, PositionChangedEvent::POSITION_CHANGED, this, &Self::onFifthWheelMoved);
    tandem_->setEventListener(listening, PositionChangedEvent::POSITION_CHANGED, this, &Self::onTandemMoved);
    SharedKeyboardController::instance().setKeyDownListener(listening, this, &Self::onKeyDown,
                                                            KeyPriority::SCALING_SCREEN);
}

void ScalingAppUI::restoreNotches() {
    // An empty setting leaves the part at its present notch.
    if (const std::optional<int> index = ScalingSave::fifthWheel())
        fifthWheel_->setIndex(*index);
    if (const std::optional<int> index = ScalingSave::trailerWheel())
        tandem_->setIndex(*index);
}

void ScalingAppUI::save() const {
    ScalingSave::setFifthWheel(fifthWheel_->index());
    ScalingSave::setTrailerWheel(tandem_->index());
    ScalingSave::setCargoPosition(truck().cargoPosition());
}

void ScalingAppUI::onPressHome() {
    dispatchEvent(Event::CLOSE);
}

void ScalingAppUI::onPressInfo() {
    dispatchEvent(quillon::MenuEvent::PRESSED_INFO);
}

void ScalingAppUI::onFuelGaugeChange() {
    // The session takes a fraction of a full tank: 50 gallons of 200 are sent as 0.25.
    session_->setFuelPercentage(fuelGauge_->value() / fuelGauge_->max());
}

void ScalingAppUI::onCargoSliderChange() {
    // Snapping may take the slider past a maximum that lies between two steps.
    const int pounds = platform::toInt(std::min(cargoSlider_->value(), cargoSlider_->max()));
    // This check ends the round trip in which a new weight updates the slider and the slider
    // reports back here.
    if (pounds != session_->cargoWeight())
        session_->setCargoWeight(pounds);
}

void ScalingAppUI::onFuelLevelChanged(const FuelChangedEvent& event) {
    fuelGauge_->setFuelPercentage(event.newPercentage);
}

void ScalingAppUI::onWeightsUpdated(const WeightUpdatedEvent& event) {
    const WeightDistribution& weights = event.weightDistribution;
    steerGauge_->setValue(weights.steerWeight);
    driveGauge_->setValue(weights.driveWeight);
    trailerGauge_->setValue(weights.trailerWeight);
    showCentered(*grossValue_, weightFormat_.format(weights.grossWeight) + " lbs");
    showCargoWeight();
}

void ScalingAppUI::onFifthWheelMoved(const PositionChangedEvent& event) {
    // The session counts notches from the starting one, with a sign: index 3 with a starting index
    // of 5 is sent as -2.
    session_->setFifthWheelNotchPosition(event.position - fifthWheel_->startingIndex());
    tandem_->alignParts();
    showKcra();
}

void ScalingAppUI::onTandemMoved(const PositionChangedEvent& event) {
    session_->setTrailerWheelNotchPosition(event.position - tandem_->startingIndex());
    showKcra();
}

bool ScalingAppUI::onKeyDown(const scene::KeyboardEvent& event) {
    switch (event.keyCode) {
    case Key::I:
        onPressInfo();
        return true;
    case Key::H:
        onPressHome();
        return true;
    case Key::Minus:
        // The weight keys change the session and not the slider, which catches up when the new
        // weights are reported.
        session_->setCargoWeight(session_->cargoWeight() - Config::CARGO_GAUGE_STEP());
        return true;
    case Key::Equal:
        session_->setCargoWeight(session_->cargoWeight() + Config::CARGO_GAUGE_STEP());
        return true;
    case Key::Comma:
        moveCargoTo(truck().cargoPosition() - CARGO_FEET_PER_KEYPRESS);
        return true;
    case Key::Period:
        moveCargoTo(truck().cargoPosition() + CARGO_FEET_PER_KEYPRESS);
        return true;
    case Key::C:
        moveCargoTo(Config::CARGO_CENTER_POSITION());
        return true;
    case Key::N:
        startOver();
        return false;
    default:
        return false;
    }
}

void ScalingAppUI::showCargoWeight() {
    // If the session holds 12,340 and the step is 500, the slider goes to 12,500 and that weight
    // is sent back to the session. The next update finds both equal and stops.
    cargoSlider_->setValue(session_->cargoWeight());
    // The slider rounds to its step, and says nothing when that leaves it where it was.
    onCargoSliderChange();
}

void ScalingAppUI::showKcra() {
    // Doubling before rounding gives the nearest half foot: 38.3 becomes 76.6, then 77, and is
    // shown as 38.5.
    const double halfFeet = platform::roundHalfUp(2 * truck().kcra());
    showCentered(*kcraLabel_, "KCRA: " + kcraFormat_.format(halfFeet / 2));
}

void ScalingAppUI::moveCargoTo(double feet) {
    // A key press is ignored during an animation, so that the two do not both set the cargo's
    // position.
    if (!session_->isAnimating())
        truck().setCargoPosition(feet);
}

void ScalingAppUI::startOver() {
    if (session_->isAnimating())
        return;
    // The session is reset before its fuel level is read for the gauge below; the other way round,
    // the gauge would show the old level.
    session_->reset();
    fifthWheel_->reset();
    tandem_->reset();
    fuelGauge_->setFuelPercentage(session_->fuelPercentage());
}

} // namespace haulcraft::scaling
