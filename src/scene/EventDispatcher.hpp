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
        add(keyOf(type), Callback<void(Payload&)>(receiver, std::move(handler)).template accepting<Event>());
    }

    template <class Payload, class T, class Method>
    void removeEventListener(EventType<Payload> type, T* receiver, Method method) {
        remove(keyOf(type), Callback<void(Payload&)>(receiver, method).template accepting<Event>());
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
        removeAll(keyOf(type), *receiver);
    }
    void removeEventListeners(const Receiver* receiver);
    void removeAllEventListeners();

    template <class Payload>
    bool hasEventListener(EventType<Payload> type) const {
        return has(keyOf(type));
    }
    int listenerCount() const;

    template <class Payload>
    void dispatchEvent(EventType<Payload> type, std::type_identity_t<Payload>& event) {
        dispatch(keyOf(type), event);
    }
    template <class Payload>
    void dispatchEvent(EventType<Payload> type, std::type_identity_t<Payload>&& event = {}) {
        dispatch(keyOf(type), event);
    }

    /// Dispatches an event that also reaches the ancestors.
    template <class Payload>
    void bubbleEvent(EventType<Payload> type, std::type_identity_t<Payload> event = {}) {
        event.bubbles = true;
        dispatch(keyOf(type), event);
    }

    /// Dispatches one event to several dispatchers in turn.
    template <class Payload>
    static void dispatchAlong(std::span<EventDispatcher* const> path, EventType<Payload> type, Payload& event) {
        deliver(path, keyOf(type), event);
    }

protected:
    void onDispose() override;
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Key {
        const void* payload;
        std::string_view name;

        bool operator==(const Key&) const = default;
    };
    struct Listener;

    /// One address for each payload class.
    template <class Payload>
    static inline char payloadTag = 0;

    template <class Payload>
    static Key keyOf(EventType<Payload> type) {
        return {&payloadTag<Payload>, type.name};
    }

    void add(Key key, Callback<void(Event&)> callback);
    void remove(Key key, const Callback<void(Event&)>& callback);
    void removeAll(Key key, const Receiver& receiver);
    void removeWhere(const std::function<bool(const Listener&)>& matches);
    bool has(Key key) const;
    void dispatch(Key key, Event& event);
    static void deliver(std::span<EventDispatcher* const> path, Key key, Event& event);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace scene
