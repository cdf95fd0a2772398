/*
 * Declares a sprite whose axis switches and bounds are read afresh at each move, so that changing
 * them takes effect in the middle of a drag.
 */
#pragma once

#include "quillon/display/EventSprite.hpp"
#include "scene/TouchEvent.hpp"

#include <limits>

namespace quillon {

/// A sprite that follows a drag along the allowed axes, within bounds.
class DraggableSprite : public EventSprite {
public:
    explicit DraggableSprite(bool horizontal = true, bool vertical = true)
        : allowsHorizontalMotion(horizontal), allowsVerticalMotion(vertical) {}

    bool dragging() const { return dragging_; }
    // Sets the flag alone: neither `dragStart` nor a callback runs. Setting it to true lets moves
    // count without a touch having begun on the sprite.
    void setDragging(bool dragging) { dragging_ = dragging; }

    void enableEvents() override;
    void disableEvents() override;

    bool allowsHorizontalMotion;
    bool allowsVerticalMotion;

    /// The bounds of its position in its parent.
    int minX = std::numeric_limits<int>::min();
    int maxX = std::numeric_limits<int>::max();
    int minY = std::numeric_limits<int>::min();
    int maxY = std::numeric_limits<int>::max();

    scene::Action onStartCallback;
    scene::Action onMoveCallback;
    scene::Action onEndCallback;

protected:
    virtual void onTouch(scene::TouchEvent& event);
    // An override has to call this or set the flag itself, or the following moves are ignored.
    virtual void dragStart() { dragging_ = true; }
    // Likewise, the flag has to be cleared here, or the sprite goes on following moves.
    virtual void dragStop() { dragging_ = false; }

private:
    void moveBy(scene::Point movement);

    bool dragging_ = false;
};

} // namespace quillon
