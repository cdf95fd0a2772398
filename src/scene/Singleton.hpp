#pragma once

#include "platform/Errors.hpp"
#include "scene/Receiver.hpp"

namespace scene {

/// Keeps a receiver in play until `releaseSingletons`.
void keepSingleton(Owned<Receiver> receiver);

/// Disposes that singleton and lets go of it.
void releaseSingleton(const Receiver& receiver);

/// Disposes every singleton, the latest first. The engine ends with this, so a new run starts without any.
void releaseSingletons();

/// The one instance of a class that lives for the rest of the run.
template <class T>
class Singleton {
public:
    Singleton() = delete;

    /// Makes the instance, in place of any earlier one.
    template <class... Args>
    static T& create(Args&&... args) {
        if (instance_)
            instance_->dispose();
        Owned<T> object = makeOwned<T>(std::forward<Args>(args)...);
        instance_ = object.get();
        keepSingleton(std::move(object));
        return *instance_;
    }

    /// Null before `create`.
    static T* find() { return instance_.get(); }

    /// Ends the instance, if there is one; the next `get` makes a new one.
    static void release() {
        if (instance_)
            releaseSingleton(*instance_);
    }

    /// Makes the instance on first use when it needs no arguments; otherwise `create` has to come first.
    static T& get() {
        if (instance_)
            return *instance_;
        if constexpr (std::default_initializable<T>)
            return create();
        else
            throw platform::IllegalOperationError("A singleton was used before it was created");
    }

private:
    static inline WeakRef<T> instance_;
};

} // namespace scene
