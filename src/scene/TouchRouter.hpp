#pragma once

#include "platform/Input.hpp"
#include "scene/TouchEvent.hpp"

#include <map>

namespace scene {

class Stage;

/// Turns the mouse and the fingers into touch events on the objects of a stage.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : stage_(stage) {}

    void handle(int id, platform::PointerAction action, Point position);
    void turnWheel(double notches, Point position);

    /// Hands a running touch to an ancestor of its object. For the objects in between it ends, cancelled.
    void takeOver(int id, const DisplayObject& ancestor);

    bool wantsHandCursor() const;

private:
    using Path = std::vector<WeakRef<DisplayObject>>;

    void begin(int id, Point position);
    void advance(int id, TouchPhase phase, Point position, bool cancelled = false);
    void hover(Path path, Point position);
    Path pathAt(Point position) const;
    static void send(const Touch& touch, const Path& path);

    Stage& stage_;
    std::map<int, Touch> touches_;
    Path hovered_;
};

} // namespace scene
