#pragma once

#include "quillon/interfaces/IEventToggle.hpp"
#include "quillon/interfaces/IResizable.hpp"

namespace haulcraft::hos {

/// The panel with which the log is drawn, as the screen sees it.
class IDutyPeriodPanel : public virtual quillon::IEventToggle, public quillon::IResizable {
public:
    /// Makes ready for a new log.
    virtual void reset() = 0;
    /// Closes the last entry and starts the next.
    virtual void confirmCurrentEntry() = 0;
};

} // namespace haulcraft::hos
