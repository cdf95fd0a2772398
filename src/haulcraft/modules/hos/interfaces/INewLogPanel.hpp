#pragma once

#include "haulcraft/modules/hos/dutylogs/ElapsedTimeData.hpp"

namespace haulcraft::hos {

class DutyLogGraph;

/// Asks for the start time and the clocks of a new log, and sends `Event::COMPLETE` when the user is done.
class INewLogPanel {
public:
    virtual ~INewLogPanel() = default;

    virtual const Time& startingTime() const = 0;
    virtual void setStartingTime(const Time& time) = 0;
    virtual const ElapsedTimeData& elapsedTime() const = 0;

    /// The graph on which the start time is shown while it is chosen.
    virtual void setGraph(DutyLogGraph& graph) = 0;
};

} // namespace haulcraft::hos
