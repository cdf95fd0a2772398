#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyStatusType.hpp"

namespace haulcraft::hos {

/// A selector of the duty status. It sends a `DutyStatusEvent` when the user chooses.
class IDutyStatusPanel {
public:
    virtual ~IDutyStatusPanel() = default;

    virtual DutyStatusType selectedStatus() const = 0;
    /// Shows a status without announcing it.
    virtual void setSelectedStatus(DutyStatusType status) = 0;

    virtual void setDutyStatusByIndex(int index, bool announce = false) = 0;
    /// Both wrap around.
    virtual void previousStatus() = 0;
    virtual void nextStatus() = 0;

    /// How a selector that shows several statuses at once lines them up.
    virtual void setDirection(std::string_view direction) = 0;
};

} // namespace haulcraft::hos
