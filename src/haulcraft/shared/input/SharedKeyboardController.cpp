/*
 * Shares the stage's key events among registered handlers. Separate lists for key down and key up
 * are kept sorted by falling priority, and each event walks its list until a handler consumes it.
 * An Esc or Back key-down that nobody consumes closes the active module.
 */
#include "haulcraft/shared/input/SharedKeyboardController.hpp"

#include "scene/EventDispatcher.hpp"
#include "scene/Guard.hpp"
#include "scene/Singleton.hpp"

#include <algorithm>

namespace haulcraft {
namespace {

using scene::KeyboardEvent;

bool hasEnded(const KeyboardListener& listener) {
    return !listener.handler;
}

/// Tells whether a handler consumed the key.
template <class Ask>
bool walk(std::vector<KeyboardListener>& listeners, const Ask& ask) {
    // Ended entries are erased and the size is read again at each step, since a handler may add,
    // remove or end others.
    for (std::size_t position = 0;; ++position) {
        std::erase_if(listeners, hasEnded);
        if (position >= listeners.size())
            return false;
        // A copy, because the handler may change the list.
        if (ask(KeyHandler(listeners[position].handler)))
            return true;
    }
}

} // namespace

SharedKeyboardController::SharedKeyboardController(scene::EventDispatcher& stage, scene::Action closeActiveModule)
    : closeActiveModule_(std::move(closeActiveModule)) {
    stage.addEventListener(KeyboardEvent::KEY_DOWN, this, &SharedKeyboardController::onKeyDown);
    stage.addEventListener(KeyboardEvent::KEY_UP, this, &SharedKeyboardController::onKeyUp);
}

SharedKeyboardController& SharedKeyboardController::instance() {
    return scene::Singleton<SharedKeyboardController>::get();
}

int SharedKeyboardController::listenerCount() const {
    // Ended entries can linger until the next add or walk of their list, so they are left out of
    // the count.
    const auto active = std::not_fn(hasEnded);
    return static_cast<int>(std::ranges::count_if(downListeners_, active) +
                            std::ranges::count_if(upListeners_, active));
}

void SharedKeyboardController::add(Listeners& listeners, KeyboardListener listener) {
    std::erase_if(listeners, hasEnded);
    if (std::ranges::any_of(listeners, [&](auto& other) { return other.handler == listener.handler; }))
        return;
    // Inserting before the first equal or lower priority keeps the list sorted. With 950, 100 and
    // 40 present, a new 100 goes to index 1, ahead of the older 100.
    const auto place =
        std::ranges::find_if(listeners, [&](auto& other) { return other.priority <= listener.priority; });
    listeners.insert(place, std::move(listener));
}

bool SharedKeyboardController::remove(Listeners& listeners, const KeyHandler& handler) {
    return std::erase_if(listeners, [&](auto& listener) { return listener.handler == handler; }) > 0;
}

void SharedKeyboardController::onKeyDown(KeyboardEvent& event) {
    const bool consumed = walk(downListeners_, [&](const KeyHandler& handler) {
        // Set only when the handler returns, so one that fails midway doesn't count as a consumer.
        bool answer = false;
        scene::guarded([&] { answer = handler(event); });
        return answer;
    });
    if (!consumed && event.isEscapeOrBack()) {
        closeActiveModule_();
        event.swallow();
    }
}

void SharedKeyboardController::onKeyUp(KeyboardEvent& event) {
    // The result is dropped: releasing Esc or Back has no fallback, so one press doesn't close a
    // module twice.
    walk(upListeners_, [&](const KeyHandler& handler) { return handler(event); });
}

} // namespace haulcraft
