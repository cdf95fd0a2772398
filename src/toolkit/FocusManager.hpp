#pragma once

#include "scene/TouchEvent.hpp"
#include "toolkit/Control.hpp"

namespace toolkit {

/// Knows the control that has the keyboard focus and hands it the keys that nobody prevented.
///
/// While it is on, Tab and touches move the focus among all controls. While it is off, only a text input gets it.
class FocusManager final : public scene::Receiver {
public:
    FocusManager();

    static FocusManager& instance();

    bool isEnabled() const { return enabled_ && !suspended_; }
    void setEnabled(bool enabled);
    /// Switches the manager off for a while, without changing what `setEnabled` chose.
    void setSuspended(bool suspended);
    /// Whether the arrow keys move the focus too.
    void setDirectionalPad(bool simulated) { directionalPad_ = simulated; }

    Control* focus() const { return focus_.get(); }
    /// The key that is down during this call is kept from the control that gets the focus.
    void setFocus(Control* control);

    /// Whether the control is showing, enabled and not behind a modal pop-up.
    bool isWithinReach(const Control& control) const;
    /// Takes the focus from a control that has gone out of reach.
    void refresh();

private:
    void onKeyDown(const scene::KeyboardEvent& event);
    void onKeyUp(const scene::KeyboardEvent& event);
    void onDefaultAction(const scene::KeyboardEvent& event);
    void onText(const scene::TextEvent& event);
    void onTouch(const scene::TouchEvent& event);

    void dropUnlessTyping();
    std::optional<FocusMove> moveFor(const scene::KeyboardEvent& event) const;
    Control* destination(FocusMove move) const;

    scene::WeakRef<Control> focus_;
    scene::Key heldKey_ = scene::Key::None;
    scene::Key mutedKey_ = scene::Key::None;
    bool enabled_ = false;
    bool suspended_ = false;
    bool directionalPad_ = false;
    bool textEntryActive_ = false;
};

} // namespace toolkit
