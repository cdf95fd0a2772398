/*
 * Creates the controls that the derived panels share and routes their events to virtual handlers,
 * which do nothing here. setupLayout() derives the whole arrangement from the padding and the
 * stage's width, and placeAtBottom() also serves derived panels for their own bottom controls.
 */
#include "haulcraft/modules/hos/ui/panels/GaugesAndSpinnerPanel.hpp"

#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::hos {

namespace {

constexpr double GAUGE_HEIGHT = 26;
constexpr double GAUGES_ACROSS_STAGE = 3.5;
/// The titles hang to the left, so that the bars look centred.
constexpr double GAUGE_CENTER_OFFSET = -15;
constexpr double TABLET_BUTTON_HEIGHT = 90;
constexpr double TABLET_MAX_UPPER_HEIGHT = 110;

} // namespace

GaugesAndSpinnerPanel::GaugesAndSpinnerPanel()
    : lblTitle_(addNew<toolkit::Label>("", StyleNames::BOLD_LABEL)),
      lblSpinnerLabel_(addNew<toolkit::Label>("DURATION")),
      spinner_(addNew<TimeArrows>()),
      remainingHoursPanel_(addNew<RemainingHoursPanel>()),
      btnOK_(addNew<toolkit::Button>("", StyleNames::NARROW_BUTTON)),
      btnReset_(scene::make<toolkit::Button>("", StyleNames::NARROW_BUTTON)) {
    lblTitle_->setVisible(false);
    lblSpinnerLabel_->setVisible(false);
    initializeSpinner();
    remainingHoursPanel_->setGaugeHeight(GAUGE_HEIGHT);
    remainingHoursPanel_->setClocks({});

    // The call through a member pointer is still virtual, so a derived panel only has to override
    // the handler.
    btnOK_->addEventListener(scene::Event::TRIGGERED, this, &GaugesAndSpinnerPanel::onPressOK);
    btnReset_->addEventListener(scene::Event::TRIGGERED, this, &GaugesAndSpinnerPanel::onPressReset);
}

void GaugesAndSpinnerPanel::initializeSpinner() {
    spinner_->setAllowHoldDown(true);
    spinner_->addEventListener(scene::Event::CHANGE, this, &GaugesAndSpinnerPanel::onChangeSpinnerValue);
}

void GaugesAndSpinnerPanel::setPanelPadding(int padding) {
    panelPadding_ = padding;
    // Before initialization the padding is just stored; initialize() then lays out with it.
    if (isInitialized())
        setupLayout();
}

void GaugesAndSpinnerPanel::setupLayout() {
    const double p = panelPadding_;
    lblTitle_->setLayoutData({.left = p, .top = p});
    lblSpinnerLabel_->setLayoutData({.right = p, .top = p});

    remainingHoursPanel_->setLayout(toolkit::VerticalLayout{.gap = p, .verticalAlign = toolkit::Alignment::Stretch});
    // Based on the stage's width to the right of the panel's left edge: 1024 / 3.5 gives 292 after
    // truncation.
    remainingHoursPanel_->setGaugeWidth(std::trunc((scene::mainStage().stageWidth() - x()) / GAUGES_ACROSS_STAGE));
    remainingHoursPanel_->setLayoutData({.top = p, .bottom = p, .horizontalCenter = GAUGE_CENTER_OFFSET});

    placeAtBottom(*btnOK_, scene::Align::End);
    spinner_->setGap(panelPadding_);
    // Two arrows and the gap between them fill the column exactly: with a padding of 12 each is
    // (240 - 12) / 2 = 114 wide.
    spinner_->setButtonWidth((COLUMN_WIDTH - panelPadding_) / 2);
    // The arrows end one padding above the OK button, so a higher button leaves them less height.
    spinner_->setLayoutData({.right = p, .top = p, .bottom = toolkit::Anchor{p, btnOK_}});
}

// Sets a height only on tablets; elsewhere the control keeps the one it has.
void GaugesAndSpinnerPanel::placeAtBottom(toolkit::Control& control, scene::Align side) const {
    toolkit::LayoutData data{.bottom = panelPadding_};
    (side == scene::Align::Start ? data.left : data.right) = panelPadding_;
    control.setLayoutData(data);
    control.setWidth(COLUMN_WIDTH);
    if (Device::isIpadAspectRatio())
        control.setHeight(TABLET_BUTTON_HEIGHT);
}

// Infinite means no limit, which is the case on everything but tablets.
double GaugesAndSpinnerPanel::maxUpperHeight() {
    return Device::isIpadAspectRatio() ? TABLET_MAX_UPPER_HEIGHT : platform::INFINITE;
}

} // namespace haulcraft::hos
