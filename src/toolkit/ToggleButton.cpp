/*
 * A trigger flips the selection, or in a group only turns it on; setting the same value again is
 * silent.
 */
#include "toolkit/ToggleButton.hpp"

namespace toolkit {

void ToggleButton::setSelected(bool selected) {
    if (std::exchange(selected_, selected) == selected)
        return;
    refreshState();
    dispatchEvent(scene::Event::CHANGE);
}

void ToggleButton::trigger() {
    setSelected(inGroup_ || !selected_);
    Button::trigger();
}

} // namespace toolkit
