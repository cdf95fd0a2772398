#pragma once

#include <string_view>

namespace scene {

class EventDispatcher;

/// A kind of event and the class of its payload. Kinds with different payloads may share a name.
template <class Payload>
struct EventType {
    std::string_view name;
};

/// An event without payload, and the base of all payloads.
class Event {
public:
    using Type = EventType<Event>;

    /// The object was given a parent.
    static constexpr Type ADDED{"added"};
    /// The object joined the stage, itself or inside a container.
    static constexpr Type ADDED_TO_STAGE{"addedToStage"};
    static constexpr Type REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr Type CHANGE{"change"};
    static constexpr Type CLOSE{"close"};
    static constexpr Type COMPLETE{"complete"};
    static constexpr Type IO_ERROR{"ioError"};
    static constexpr Type TRIGGERED{"triggered"};

    /// Whether the event goes on to the ancestors of the display object that sends it.
    bool bubbles = false;
    EventDispatcher* target = nullptr;
    /// The dispatcher whose listener is being called.
    EventDispatcher* currentTarget = nullptr;

    /// Keeps the event from every listener that has not heard it yet.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// Sent once per step to every display object on a stage.
struct EnterFrameEvent : Event {
    static constexpr EventType<EnterFrameEvent> ENTER_FRAME{"enterFrame"};

    double passedSeconds = 0;
};

} // namespace scene
