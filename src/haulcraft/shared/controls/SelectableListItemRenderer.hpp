#pragma once

#include "scene/TouchEvent.hpp"
#include "toolkit/ItemRenderer.hpp"

namespace haulcraft {

/// A list row that a touch presses and selects. Subclasses decide what the touch's beginning and end do.
class SelectableListItemRenderer : public toolkit::ItemRenderer {
public:
    SelectableListItemRenderer();

    /// Up or down, selected or not. Every change is announced, and the row's skin follows it.
    toolkit::State state() const override;

protected:
    static constexpr int NO_TOUCH = -1;

    virtual void touchBegan(const scene::Touch& touch);
    /// Selects the row and sends a bubbling "triggered" if the touch ended over it. The row is released either way.
    virtual void touchEnded(const scene::Touch& touch);
    void startedTouching();
    void stoppedTouching();

private:
    void onTouch(const scene::TouchEvent& event);
    void forgetTouch();

    int touchID_ = NO_TOUCH;
    bool isTouching_ = false;
};

} // namespace haulcraft
