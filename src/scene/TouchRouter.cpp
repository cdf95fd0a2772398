/*
 * Turns raw pointer actions into touch events. `handle` starts a touch with `begin` and carries it
 * on with `advance`; `touches_` holds those that are down, each with the path fixed at its start.
 * A mouse that is not down goes through `hover` instead, which keeps its path in `hovered_`.
 * Events leave through `send`.
 */
#include "scene/TouchRouter.hpp"

#include "scene/Stage.hpp"

namespace scene {

using platform::PointerAction;
using platform::PointerInput;

void TouchRouter::handle(int id, PointerAction action, Point position) {
    // A second press of an id that is down is ignored, as are moves and releases of one that is
    // not. A cancelled touch ends at its last known position.
    const bool down = touches_.contains(id);
    if (action == PointerAction::Press && !down)
        begin(id, position);
    else if (action == PointerAction::Move && down)
        advance(id, TouchPhase::Moved, position);
    else if (action == PointerAction::Release && down)
        advance(id, TouchPhase::Ended, position);
    else if (action == PointerAction::Cancel && down)
        advance(id, TouchPhase::Ended, touches_.at(id).position, true);

    // Looks at `touches_` again, because a mouse just released hovers from now on.
    if (id == PointerInput::MOUSE && !touches_.contains(id)) {
        const bool gone = action == PointerAction::Leave || action == PointerAction::Cancel;
        hover(gone ? Path{} : pathAt(position), position);
    }
}

void TouchRouter::turnWheel(double notches, Point position) {
    stage_.hitTest(position)->bubbleEvent(WheelEvent::WHEEL, {.notches = notches});
}

void TouchRouter::takeOver(int id, const DisplayObject& ancestor) {
    const auto found = touches_.find(id);
    if (found == touches_.end())
        return;
    // With the path button, row, list, stage and the list as ancestor, button and row hear the
    // cancelled end, while list and stage keep the running touch. The stored path is cut before
    // sending, since handlers may change `touches_`.
    Path& path = found->second.path;
    const auto taker = std::ranges::find(path, &ancestor, &WeakRef<DisplayObject>::get);
    if (taker == path.end())
        return;

    Touch lost = found->second;
    lost.phase = TouchPhase::Ended;
    lost.cancelled = true;
    lost.path.assign(path.begin(), taker);
    path.erase(path.begin(), taker);
    send(lost, lost.path);
}

bool TouchRouter::wantsHandCursor() const {
    // An ancestor's wish counts for what lies inside it. `hovered_` stays unchanged while the
    // mouse is down.
    return std::ranges::any_of(hovered_, [](const auto& object) { return object && object->useHandCursor(); });
}

void TouchRouter::begin(int id, Point position) {
    Path path = pathAt(position);
    // A press at a new place first sends the hover that was skipped, so objects hear it before
    // `Began`.
    if (id == PointerInput::MOUSE && path != hovered_)
        hover(path, position);
    // Storing the position already makes the previous one equal to it in `advance`, so `Began`
    // carries no movement.
    touches_[id] = {.id = id, .position = position, .path = std::move(path)};
    advance(id, TouchPhase::Began, position);
}

void TouchRouter::advance(int id, TouchPhase phase, Point position, bool cancelled) {
    Touch& running = touches_.at(id);
    running.phase = phase;
    running.previousPosition = std::exchange(running.position, position);
    running.cancelled = cancelled;
    // A copy, because the erase below destroys `running`, and a handler may shorten the stored
    // path through `takeOver`.
    const Touch touch = running;
    if (phase == TouchPhase::Ended)
        touches_.erase(id);
    send(touch, touch.path);
}

void TouchRouter::hover(Path path, Point position) {
    const Touch touch{.id = PointerInput::MOUSE, .position = position, .previousPosition = position, .path = path};
    Path left = std::exchange(hovered_, std::move(path));
    // Keeps the living objects that the mouse has left. Going from a button to the panel around it
    // leaves only the button here; the panel hears just the second event.
    std::erase_if(left, [&](const auto& object) { return !object || touch.isTouching(*object); });
    send(touch, left);
    send(touch, touch.path);
}

TouchRouter::Path TouchRouter::pathAt(Point position) const {
    Path path;
    // Innermost object first, root last; `takeOver` relies on this order.
    for (DisplayObject* object = stage_.hitTest(position); object; object = object->parent())
        path.emplace_back(object);
    return path;
}

void TouchRouter::send(const Touch& touch, const Path& path) {
    std::vector<EventDispatcher*> survivors;
    for (const auto& object : path) {
        if (object)
            survivors.push_back(object.get());
    }
    // The event carries the touch's own path, which differs from `path` when objects are told that
    // the mouse left them.
    TouchEvent event{.touch = touch};
    event.bubbles = true;
    EventDispatcher::dispatchAlong(survivors, TouchEvent::TOUCH, event);
}

} // namespace scene
