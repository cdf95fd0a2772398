/*
 * Cycles through the duty statuses and shows the short name of the current one as a caption in the
 * icon's place. Taps and the step methods go through setDutyStatusByIndex and send a change event,
 * while setSelectedStatus changes the status silently.
 */
#include "haulcraft/modules/hos/ui/buttons/DutyStatusToggleButton.hpp"

#include "haulcraft/modules/hos/events/DutyStatusEvent.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "platform/Errors.hpp"

namespace haulcraft::hos {

namespace {

constexpr int STATUS_COUNT = DUTY_STATUSES.size();
constexpr double LABEL_LIFT = 8;

} // namespace

DutyStatusToggleButton::DutyStatusToggleButton() : Button("Duty Status") {
    setLabelOffset({0, -LABEL_LIFT});
    setIcon(caption_);
    setIconPosition(toolkit::IconPosition::Bottom);
    setSelectedStatus(status_);
    updateCaptionStyle();
    addEventListener(STATE_CHANGE, this, &DutyStatusToggleButton::updateCaptionStyle);
    addEventListener(scene::Event::TRIGGERED, this, &DutyStatusToggleButton::nextStatus);
}

void DutyStatusToggleButton::setSelectedStatus(DutyStatusType status) {
    status_ = status;
    caption_->setText(std::string(shortName(status)));
}

void DutyStatusToggleButton::setDutyStatusByIndex(int index, bool announce) {
    // Checked before anything changes, so a bad index leaves the old status in place.
    if (index < 0 || index >= STATUS_COUNT)
        throw platform::ArgumentError("Invalid status index " + std::to_string(index));
    setSelectedStatus(DUTY_STATUSES[index]);
    if (announce)
        dispatchEvent(DutyStatusEvent::DUTY_STATUS_CHANGED, {.newStatus = status_});
}

void DutyStatusToggleButton::stepBy(int places) {
    // Adding the count keeps the remainder from going negative: with four statuses, a step back
    // from index 0 gives (0 - 1 + 4) % 4 = 3.
    setDutyStatusByIndex((indexOf(status_) + places + STATUS_COUNT) % STATUS_COUNT, true);
}

void DutyStatusToggleButton::updateCaptionStyle() {
    caption_->setStyleName(isDown() ? "" : StyleNames::LIGHT_LABEL);
}

} // namespace haulcraft::hos
