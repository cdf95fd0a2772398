/*
 * Answers where a touch lies and whom it belongs to, from its stored path and stage positions.
 */
#include "scene/TouchEvent.hpp"

#include "scene/DisplayObject.hpp"

namespace scene {

bool Touch::isTouching(const DisplayObject& object) const {
    return std::ranges::any_of(path, [&](const auto& step) { return step.get() == &object; });
}

bool Touch::isOver(DisplayObject& object) const {
    return !cancelled && object.stage() && object.hitTest(location(object));
}

Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

// Both points are converted before subtracting, so the offset of `space` cancels out while its
// scale and rotation still count.
Point Touch::movement(const DisplayObject& space) const {
    return location(space) - space.globalToLocal(previousPosition);
}

} // namespace scene
