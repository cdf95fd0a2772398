#pragma once

namespace haulcraft::hos {

class DutyLogController;

/// Sums a log up day by day.
class IRecapPanel {
public:
    virtual ~IRecapPanel() = default;

    virtual void showRecap(const DutyLogController& log) = 0;
    virtual void reset() = 0;
};

} // namespace haulcraft::hos
