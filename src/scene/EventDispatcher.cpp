/*
 * Keeps a list of listeners and delivers events to those whose topic matches. A dispatch builds a
 * path from the sender, through its ancestors if the event bubbles, and copies the matching
 * listeners along it before calling the first. Handlers may therefore add or remove listeners
 * freely: the copies share ownership of the entries, and a flag on the entry tells a running
 * delivery to skip it.
 */
#include "scene/EventDispatcher.hpp"

#include <algorithm>

namespace scene {

struct EventDispatcher::Listener {
    Topic topic;
    Callback<void(Event&)> callback;
    EventDispatcher* source;
    bool removed = false;
};

EventDispatcher::~EventDispatcher() {
    // Also flags the entries, so a delivery still holding them does not call them with a source
    // that is gone.
    removeAllEventListeners();
}

void EventDispatcher::removeEventListeners(const Receiver* receiver) {
    removeWhere([&](const Listener& listener) { return listener.callback.belongsTo(*receiver); });
}

void EventDispatcher::removeAllEventListeners() {
    removeWhere([](const Listener&) { return true; });
}

int EventDispatcher::listenerCount() const {
    return static_cast<int>(std::ranges::count_if(listeners_, [](auto& listener) { return bool(listener->callback); }));
}

void EventDispatcher::onDispose() {
    removeAllEventListeners();
}

void EventDispatcher::add(Topic topic, Callback<void(Event&)> callback) {
    // Entries whose callback has become empty are dropped here, so they do not pile up as new
    // listeners come in.
    removeWhere([](const Listener& listener) { return !listener.callback; });
    const auto same = [&](auto& listener) { return listener->topic == topic && listener->callback == callback; };
    if (std::ranges::none_of(listeners_, same))
        listeners_.push_back(std::make_shared<Listener>(Listener{topic, std::move(callback), this}));
}

void EventDispatcher::remove(Topic topic, const Callback<void(Event&)>& callback) {
    removeWhere([&](const Listener& listener) { return listener.topic == topic && listener.callback == callback; });
}

void EventDispatcher::removeAll(Topic topic, const Receiver& receiver) {
    removeWhere(
        [&](const Listener& listener) { return listener.topic == topic && listener.callback.belongsTo(receiver); });
}

void EventDispatcher::removeWhere(const std::function<bool(const Listener&)>& matches) {
    // The assignment is intended: it flags the entry for running deliveries and, with the same
    // value, tells erase_if whether to drop it.
    std::erase_if(listeners_, [&](auto& listener) { return listener->removed = matches(*listener); });
}

bool EventDispatcher::has(Topic topic) const {
    for (const auto& listener : listeners_) {
        if (listener->topic == topic && listener->callback)
            return true;
    }
    return false;
}

void EventDispatcher::dispatch(Topic topic, Event& event) {
    // A bubbling event goes on even without listeners here, since an ancestor may have some.
    if (!event.bubbles && !has(topic))
        return;
    std::vector<EventDispatcher*> path{this};
    while (event.bubbles && path.back()->eventParent())
        path.push_back(path.back()->eventParent());
    deliver(path, topic, event);
}

void EventDispatcher::deliver(std::span<EventDispatcher* const> path, Topic topic, Event& event) {
    std::vector<std::shared_ptr<Listener>> audience;
    // Path order is calling order: the sender's listeners come first, then its parent's, and
    // within one dispatcher they keep the order of adding.
    for (EventDispatcher* dispatcher : path)
        std::ranges::copy_if(dispatcher->listeners_, std::back_inserter(audience),
                             [&](auto& l) { return l->topic == topic; });

    // A handler may send the event on, so its target is set anew for every listener.
    EventDispatcher* const target = path.empty() ? nullptr : path.front();
    for (const auto& listener : audience) {
        // Checked before each call, so stopping the event also silences the remaining listeners of
        // the same dispatcher.
        if (event.isStopped())
            break;
        if (listener->removed)
            continue;
        event.target = target;
        event.currentTarget = listener->source;
        listener->callback(event);
    }
}

} // namespace scene
