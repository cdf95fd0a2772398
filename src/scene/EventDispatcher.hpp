#pragma once

#include "scene/Callback.hpp"
#include "scene/Event.hpp"

#include <span>
#include <vector>

namespace scene {

/// Sends events to listeners.
///
/// A dispatch works on the listeners as they stood when it began: one added meanwhile does not hear that event, and
/// one removed meanwhile is skipped.
class EventDispatcher : public Receiver {
public:
    ~EventDispatcher() override;

    /// Does nothing when the receiver's method is listening already. The handler takes `Payload&` or nothing.
    template <class Payload, class T, class Handler>
    void addEventListener(EventType<Payload> type, T* receiver, Handler handler) {
        add(topicOf(type), Callback<void(Payload&)>(receiver, std::move(handler)).template accepting<Event>());
    }

    template <class Payload, class T, class Method>
    void removeEventListener(EventType<Payload> type, T* receiver, Method method) {
        remove(topicOf(type), Callback<void(Payload&)>(receiver, method).template accepting<Event>());
    }

    /// Adds or removes a listener, for code that switches a whole set on and off.
    template <class Payload, class T, class Method>
    void setEventListener(bool listening, EventType<Payload> type, T* receiver, Method method) {
        if (listening)
            addEventListener(type, receiver, method);
        else
            removeEventListener(type, receiver, method);
    }

    /// Removes the listeners of one receiver, lambdas included: for one type, or for all.
    template <class Payload>
    void removeEventListeners(EventType<Payload> type, const Receiver* receiver) {
        removeAll(topicOf(type), *receiver);
    }
    void removeEventListeners(const Receiver* receiver);
    void removeAllEventListeners();

    template <class Payload>
    bool hasEventListener(EventType<Payload> type) const {
        return has(topicOf(type));
    }
    int listenerCount() const;

    template <class Payload>
    void dispatchEvent(EventType<Payload> type, std::type_identity_t<Payload>& event) {
        dispatch(topicOf(type), event);
    }
    template <class Payload>
    void dispatchEvent(EventType<Payload> type, std::type_identity_t<Payload>&& event = {}) {
        dispatch(topicOf(type), event);
    }

    /// Dispatches an event that also reaches the ancestors.
    template <class Payload>
    void bubbleEvent(EventType<Payload> type, std::type_identity_t<Payload> event = {}) {
        event.bubbles = true;
        dispatch(topicOf(type), event);
    }

    /// Dispatches one event to several dispatchers in turn.
    template <class Payload>
    static void dispatchAlong(std::span<EventDispatcher* const> path, EventType<Payload> type, Payload& event) {
        deliver(path, topicOf(type), event);
    }

protected:
    void onDispose() override;
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Topic {
        const void* payload;
        std::string_view name;

        bool operator==(const Topic&) const = default;
    };
    struct Listener;

    /// One address for each payload class.
    template <class Payload>
    static inline char payloadTag = 0;

    template <class Payload>
    static Topic topicOf(EventType<Payload> type) {
        return {&payloadTag<Payload>, type.name};
    }

    void add(Topic topic, Callback<void(Event&)> callback);
    void remove(Topic topic, const Callback<void(Event&)>& callback);
    void removeAll(Topic topic, const Receiver& receiver);
    void removeWhere(const std::function<bool(const Listener&)>& matches);
    bool has(Topic topic) const;
    void dispatch(Topic topic, Event& event);
    static void deliver(std::span<EventDispatcher* const> path, Topic topic, Event& event);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace scene
