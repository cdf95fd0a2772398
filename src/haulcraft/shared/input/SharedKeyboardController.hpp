#pragma once

#include "haulcraft/shared/input/KeyPriority.hpp"
#include "scene/Callback.hpp"
#include "scene/KeyboardEvent.hpp"

#include <vector>

namespace haulcraft {

/// Returns true to consume the key.
using KeyHandler = scene::Callback<bool(scene::KeyboardEvent&)>;

struct KeyboardListener {
    KeyHandler handler;
    int priority = 0;
};

/// The one dispatcher through which everything on the screen shares the keys.
///
/// Handlers are asked in falling priority, the latest first among equals, until one consumes the key. That ends the
/// walk only: other listeners of the stage still hear the key unless the handler stops the event. The walk goes by
/// position over the live list, so a handler that removes itself and declines hides that key from the next one.
class SharedKeyboardController final : public scene::Receiver {
public:
    /// `closeActiveModule` answers an Esc or Back that nobody consumes.
    SharedKeyboardController(scene::EventDispatcher& stage, scene::Action closeActiveModule);

    static SharedKeyboardController& instance();

    /// A method that is registered already keeps its first priority.
    template <class T, class Handler>
    void addKeyDownListener(T* receiver, Handler handler, int priority) {
        add(downListeners_, {{receiver, std::move(handler)}, priority});
    }
    template <class T, class Handler>
    void addKeyUpListener(T* receiver, Handler handler, int priority) {
        add(upListeners_, {{receiver, std::move(handler)}, priority});
    }

    /// Tell whether the method was registered.
    template <class T, class Method>
    bool removeKeyDownListener(T* receiver, Method method) {
        return remove(downListeners_, {receiver, method});
    }
    template <class T, class Method>
    bool removeKeyUpListener(T* receiver, Method method) {
        return remove(upListeners_, {receiver, method});
    }

    /// Add or remove a handler, for code that switches a whole set on and off.
    template <class T, class Method>
    void setKeyDownListener(bool listening, T* receiver, Method method, int priority) {
        if (listening)
            addKeyDownListener(receiver, method, priority);
        else
            removeKeyDownListener(receiver, method);
    }
    template <class T, class Method>
    void setKeyUpListener(bool listening, T* receiver, Method method, int priority) {
        if (listening)
            addKeyUpListener(receiver, method, priority);
        else
            removeKeyUpListener(receiver, method);
    }

    /// Does what an unconsumed Esc does, for a module that cannot go on.
    void closeActiveModule() const { closeActiveModule_(); }

    int listenerCount() const;

private:
    using Listeners = std::vector<KeyboardListener>;

    static void add(Listeners& listeners, KeyboardListener listener);
    static bool remove(Listeners& listeners, const KeyHandler& handler);

    void onKeyDown(scene::KeyboardEvent& event);
    void onKeyUp(scene::KeyboardEvent& event);

    scene::Action closeActiveModule_;
    Listeners downListeners_;
    Listeners upListeners_;
};

} // namespace haulcraft
