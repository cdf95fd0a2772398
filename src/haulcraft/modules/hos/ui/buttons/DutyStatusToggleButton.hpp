#pragma once

#include "haulcraft/modules/hos/interfaces/IDutyStatusPanel.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::hos {

/// The "Duty Status" button: it names the selected status, and a tap moves on to the next.
class DutyStatusToggleButton final : public toolkit::Button, public IDutyStatusPanel {
public:
    DutyStatusToggleButton();

    DutyStatusType selectedStatus() const override { return status_; }
    void setSelectedStatus(DutyStatusType status) override;

    void setDutyStatusByIndex(int index, bool announce = false) override;
    void previousStatus() override { stepBy(-1); }
    void nextStatus() override { stepBy(1); }
    void setDirection(std::string_view) override {}

private:
    void stepBy(int places);
    void updateCaptionStyle();

    std::shared_ptr<toolkit::Label> caption_ = scene::make<toolkit::Label>();
    DutyStatusType status_ = DutyStatusType::OFF_DUTY;
};

} // namespace haulcraft::hos
