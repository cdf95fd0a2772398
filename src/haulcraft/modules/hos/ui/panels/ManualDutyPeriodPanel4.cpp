/*
 * Completes the editing panel with the status button on the left above a row of Setup and Delete.
 * Showing or hiding the panel also connects or disconnects its S key. The key and the Setup button
 * share onPressSetup(), which only sends an event up the display tree.
 */
#include "haulcraft/modules/hos/ui/panels/ManualDutyPeriodPanel4.hpp"

#include "haulcraft/modules/hos/events/UIEvent.hpp"
#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "toolkit/PopUpManager.hpp"

namespace haulcraft::hos {

namespace {

constexpr double ULTRA_WIDE_MAX_UPPER_HEIGHT = 80;

} // namespace

ManualDutyPeriodPanel4::ManualDutyPeriodPanel4(HOSSession& session)
    : ManualDutyPeriodPanel(session),
      buttonRow_(addNew<toolkit::LayoutGroup>(toolkit::HorizontalLayout{.horizontalAlign = toolkit::Alignment::Stretch,
                                                                        .verticalAlign = toolkit::Alignment::Stretch})),
      btnSetup_(buttonRow_->addNew<toolkit::Button>("Setup", StyleNames::NARROW_BUTTON)) {
    // The base class creates this button without a parent, so it appears only once it is added
    // here, after Setup.
    buttonRow_->addChild(btnReset());
    btnSetup_->addEventListener(scene::Event::TRIGGERED, this, &ManualDutyPeriodPanel4::onPressSetup);
}

void ManualDutyPeriodPanel4::setVisible(bool visible) {
    ManualDutyPeriodPanel::setVisible(visible);
    SharedKeyboardController::instance().setKeyDownListener(visible, this, &ManualDutyPeriodPanel4::onKeyDown,
                                                            KeyPriority::HOS_EDITING_PANEL);
}

void ManualDutyPeriodPanel4::initialize() {
    ManualDutyPeriodPanel::initialize();
    // Called for its side effect: this is what first registers the key listener.
    setVisible(true);
}

void ManualDutyPeriodPanel4::setupLayout() {
    ManualDutyPeriodPanel::setupLayout();
    const double p = panelPadding();
    // The row as a whole gets the column's width, which its two buttons share.
    placeAtBottom(*buttonRow_, scene::Align::Start);
    dutyStatusPanel().setWidth(COLUMN_WIDTH);
    dutyStatusPanel().setLayoutData({.left = p, .top = p, .bottom = toolkit::Anchor{p, buttonRow_}});

    // The cap is 80 on ultra-wide screens, 110 on tablets and infinite elsewhere. The status
    // button and the arrows get the same one, so that neither outgrows the other where it applies.
    const double maxHeight = Device::isUltraWidescreenAspectRatio() ? ULTRA_WIDE_MAX_UPPER_HEIGHT : maxUpperHeight();
    dutyStatusPanel().setMaxHeight(maxHeight);
    spinner().setMaxHeight(maxHeight);
    // A tablet has the room, and the arrows should not be smaller than the buttons under them.
    if (Device::isIpadAspectRatio())
        spinner().setMinHeight(maxHeight);
}

void ManualDutyPeriodPanel4::updateSetupButton() {
    // Setup is open only while the log has no duration; it closes with the first time entered and
    // opens again when that is taken back to zero.
    btnSetup_->setEnabled(controller().log().duration() <= 0);
}

void ManualDutyPeriodPanel4::onPressSetup() {
    bubbleEvent(UIEvent::SHOW_NEW_LOG_PANEL);
}

bool ManualDutyPeriodPanel4::onKeyDown(const scene::KeyboardEvent& event) {
    // A key press does not pass through the button, so its enabled state has to be checked here as
    // well.
    if (event.keyCode != scene::Key::S || !btnSetup_->isEnabled() || toolkit::PopUpManager::instance().topModalPopUp())
        return false;
    onPressSetup();
    return true;
}

} // namespace haulcraft::hos
