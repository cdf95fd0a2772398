#pragma once

#include "scene/Event.hpp"
#include "scene/Geometry.hpp"
#include "scene/Receiver.hpp"

#include <vector>

namespace scene {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Ended };

/// The mouse or one finger. Once it has begun it stays with the object on which it began.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    /// In stage coordinates.
    Point position;
    Point previousPosition;
    /// The touch ended without being released: a scrolling container took it over, or the window lost it.
    bool cancelled = false;
    /// The touched object and its ancestors, as they were when the touch began.
    std::vector<WeakRef<DisplayObject>> path;

    /// Whether the touch began on the object, or on something inside it.
    bool isTouching(const DisplayObject& object) const;
    /// Whether the touch now lies on the object. A cancelled touch lies on nothing.
    bool isOver(DisplayObject& object) const;

    Point location(const DisplayObject& space) const;
    Point movement(const DisplayObject& space) const;
};

/// A change of one touch; it bubbles. When the mouse moves off an object, that object hears one last event whose
/// touch is no longer its own.
struct TouchEvent : Event {
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    Touch touch;

    /// The touch, if it belongs to the object (and is in that phase).
    const Touch* getTouch(const DisplayObject& object) const { return touch.isTouching(object) ? &touch : nullptr; }
    const Touch* getTouch(const DisplayObject& object, TouchPhase phase) const {
        return touch.phase == phase ? getTouch(object) : nullptr;
    }
};

/// A turn of the mouse wheel, bubbling from the object under the pointer; positive turns away from the user.
struct WheelEvent : Event {
    static constexpr EventType<WheelEvent> WHEEL{"wheel"};

    double notches = 0;
};

} // namespace scene
