#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyStatusType.hpp"
#include "scene/Event.hpp"

namespace haulcraft::hos {

/// The user chose a duty status.
struct DutyStatusEvent : scene::Event {
    static constexpr scene::EventType<DutyStatusEvent> DUTY_STATUS_CHANGED{"dutyStatusChanged"};

    DutyStatusType newStatus = DutyStatusType::OFF_DUTY;
};

} // namespace haulcraft::hos
