/*
 * Declares the screen's state and the order in which it is used. The session is shared with the
 * creator, while the two notched parts belong to the screen and are built on the handles and
 * guides kept in the control groups. Construction makes the controls, updateSize may then run
 * whenever the stage changes, and the two event methods connect and disconnect the same set of
 * listeners. Disposal saves before it lets the parts go.
 */
#pragma once

#include "haulcraft/modules/scaling/ScalingSession.hpp"
#include "haulcraft/modules/scaling/components/FifthWheelComponent.hpp"
#include "haulcraft/modules/scaling/components/TrailerWheelComponent.hpp"
#include "haulcraft/modules/scaling/events/FuelChangedEvent.hpp"
#include "haulcraft/modules/scaling/events/PositionChangedEvent.hpp"
#include "haulcraft/modules/scaling/events/WeightUpdatedEvent.hpp"
#include "haulcraft/modules/scaling/ui/controls/BarGauge.hpp"
#include "haulcraft/modules/scaling/ui/controls/FuelGauge.hpp"
#include "haulcraft/shared/controls/ArrowButtonPair.hpp"
#include "quillon/ui/Menu.hpp"
#include "toolkit/Header.hpp"

namespace haulcraft::scaling {

/// The controls and readouts that lie over the rig. The screen sends "close" and `MenuEvent::PRESSED_INFO`, and stores
/// the notches and the cargo's position when it ends.
class ScalingAppUI final : public quillon::Menu {
public:
    // The session must not be null and must already have its truck, because the constructor reads
    // both.
    explicit ScalingAppUI(std::shared_ptr<ScalingSession> session, bool allowHome = true);

    // The reference is borrowed: the screen disposes of the part in onDispose.
    FifthWheelComponent& fifthWheelComponent() const { return *fifthWheel_; }
    TrailerWheelComponent& trailerWheelComponent() const { return *tandem_; }

    // Expects the rig to be scaled and placed already, since the layout is worked out from its
    // bounds.
    void updateSize(int stageWidth, int stageHeight) override;
    void enableEvents() override;
    void disableEvents() override;

private:
    /// What the user works a notched part with.
    struct NotchControls {
        std::shared_ptr<ArrowButtonPair> arrows;
        std::shared_ptr<quillon::DraggableSprite> handle;
        std::shared_ptr<NotchGuide> guide;
    };

    void onDispose() override;
    // Fetched from the session at each use, so no separate pointer to the truck has to be kept in
    // step.
    TruckGraphic& truck() const { return session_->truck(); }

    void buildArrows();
    void buildHeader(bool allowHome);
    void buildReadouts();
    void buildFuelGauge();
    void buildCargoSlider();
    void buildNotchedParts();
    void arrangeGreeting();
    void greet();

    void layOutHeader(int stageWidth);
    void layOutGuides();
    void layOutKcraLabel();
    void layOutBottomRow(int stageWidth, int stageHeight);
    void layOutAxleGauges();
    void layOutArrows();

    void setListening(bool listening);
    void restoreNotches();
    void save() const;

    void onPressHome();
    void onPressInfo();
    void onFuelGaugeChange();
    void onCargoSliderChange();
    void onFuelLevelChanged(const FuelChangedEvent& event);
    void onWeightsUpdated(const WeightUpdatedEvent& event);
    void onFifthWheelMoved(const PositionChangedEvent& event);
    void onTandemMoved(const PositionChangedEvent& event);
    bool onKeyDown(const scene::KeyboardEvent& event);

    void showCargoWeight();
    void showKcra();
    void moveCargoTo(double feet);
    void startOver();

    std::shared_ptr<ScalingSession> session_;
    platform::NumberFormatter weightFormat_;
    // Keeps a trailing zero, so 40 reads "40.0" and the label's form does not change between half
    // feet.
    platform::NumberFormatter kcraFormat_{{.fractionDigits = 1, .trailingZeros = true}};

    std::shared_ptr<toolkit::Header> header_;
    std::shared_ptr<toolkit::Button> newCargoButton_;
    std::shared_ptr<toolkit::Button> infoButton_;

    std::shared_ptr<toolkit::Label> kcraLabel_;
    std::shared_ptr<toolkit::Label> grossHeading_;
    std::shared_ptr<toolkit::Label> grossValue_;
    std::shared_ptr<BarGauge> steerGauge_;
    std::shared_ptr<BarGauge> driveGauge_;
    std::shared_ptr<BarGauge> trailerGauge_;
    std::shared_ptr<FuelGauge> fuelGauge_;
    std::shared_ptr<BarSlider> cargoSlider_;

    NotchControls fifthWheelControls_;
    NotchControls tandemControls_;
    // Declared after the control groups and therefore destroyed before them, as the parts were
    // given references to the handles and guides held there.
    scene::Owned<FifthWheelComponent> fifthWheel_;
    scene::Owned<TrailerWheelComponent> tandem_;
    // Becomes true at the first enableEvents and stays so when events are disabled.
    bool notchesRestored_ = false;
};

} // namespace haulcraft::scaling
