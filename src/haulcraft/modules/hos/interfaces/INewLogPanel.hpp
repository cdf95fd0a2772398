#pragma once

#include "haulcraft/modules/hos/dutylogs/ElapsedTimeData.hpp"

namespace haulcraft::hos {

class DutyLogGraph;

/// Asks for the start time and the clocks of a new log, and sends `Event::COMPLETE` when the user is done.
class INewLogPanel {
public:
    /// What the time input edits, in the order in which the keys go through them.
    enum class Mode { MODE_STARTING_TIME, MODE_8HOUR, MODE_11HOUR, MODE_14HOUR, MODE_70HOUR };

    virtual ~INewLogPanel() = default;

    virtual const Time& startingTime() const = 0;
    virtual void setStartingTime(const Time& time) = 0;
    virtual const ElapsedTimeData& elapsedTime() const = 0;
    virtual void setMode(Mode mode) = 0;

    /// The graph on which the start time is shown while it is chosen.
    virtual void setGraph(DutyLogGraph& graph) = 0;
};

} // namespace haulcraft::hos
