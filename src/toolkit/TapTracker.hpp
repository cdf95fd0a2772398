#pragma once

#include "scene/TouchEvent.hpp"
#include "toolkit/Control.hpp"

namespace toolkit {

/// Follows one touch at a time on a control and reports a tap: a touch that begins and ends on it while it is enabled.
class TapTracker final : public scene::Receiver {
public:
    /// Without `onTap` a tap makes the control send "triggered".
    explicit TapTracker(Control& target, scene::Action onTap = {}, scene::Action onStateChange = {});

    /// `Up`, `Hover`, `Down` or `Disabled`.
    State state() const { return target_.isEnabled() ? state_ : State::Disabled; }
    /// Lets the touch stay down while it is off the control, as on a thumb that is dragged.
    void setKeepsDown(bool keeps) { keepsDown_ = keeps; }
    void reset();

private:
    void onTouch(const scene::TouchEvent& event);
    void follow(const scene::Touch& touch);
    void setState(State state);

    Control& target_;
    scene::Action onTap_;
    scene::Action onStateChange_;
    std::optional<int> touchId_;
    State state_ = State::Up;
    bool keepsDown_ = false;
};

} // namespace toolkit
