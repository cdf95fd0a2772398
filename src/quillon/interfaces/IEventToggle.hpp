#pragma once

namespace quillon {

/// Something whose input listeners are switched on and off as a set.
class IEventToggle {
public:
    virtual ~IEventToggle() = default;

    virtual void enableEvents() = 0;
    virtual void disableEvents() = 0;
};

} // namespace quillon
