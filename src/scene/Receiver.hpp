#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace scene {

/// Tells whether a receiver is still in play, without keeping it so.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    bool alive() const { return alive_ && *alive_; }
    bool operator==(const Lifeline&) const = default;

private:
    std::shared_ptr<const bool> alive_;
};

/// Anything that is called back. Its listeners, key handlers, delayed calls and file reads end when it is disposed.
///
/// Make receivers with `make` (shared, for display objects) or `makeOwned` (one owner). Letting go of one disposes it
/// at once but frees it only at the end of the frame, so it is safe to do so from the receiver's own handlers.
class Receiver {
public:
    Receiver();
    virtual ~Receiver();
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    /// Takes the object out of play. Only the first call does anything.
    void dispose();
    bool isDisposed() const { return disposed_; }

    Lifeline lifeline() const;

    /// Every receiver that has not been freed yet, for finding leaks.
    static std::vector<const Receiver*> all();

protected:
    /// The end of construction, run by `make` and `makeOwned`: the place to call hooks that subclasses override.
    virtual void onConstructed() {}
    /// Releases what the object holds; an override ends by calling its base's. Callbacks still arrive meanwhile.
    virtual void onDispose() {}

private:
    friend struct Custodian;

    void cutLifeline();

    static inline Receiver* newest_ = nullptr;
    Receiver* older_;
    Receiver* newer_ = nullptr;
    mutable std::shared_ptr<bool> alive_;
    bool disposed_ = false;
};

/// Sees receivers into and out of play on behalf of the smart pointers that hold them.
struct Custodian {
    static void finishConstruction(Receiver& receiver) { receiver.onConstructed(); }
    void operator()(Receiver* receiver) const;
};

template <class T>
using Owned = std::unique_ptr<T, Custodian>;

template <std::derived_from<Receiver> T, class... Args>
Owned<T> makeOwned(Args&&... args) {
    Owned<T> object(new T(std::forward<Args>(args)...));
    Custodian::finishConstruction(*object);
    return object;
}

template <std::derived_from<Receiver> T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    std::shared_ptr<T> object(new T(std::forward<Args>(args)...), Custodian{});
    Custodian::finishConstruction(*object);
    return object;
}

/// Frees the receivers that were let go. No handler may be running.
void freeReleased();

/// A pointer that does not own its receiver and turns null when that is disposed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), lifeline_(object ? object->lifeline() : Lifeline{}) {}
    template <std::derived_from<T> U>
    WeakRef(const std::shared_ptr<U>& object) : WeakRef(object.get()) {}

    T* get() const { return lifeline_.alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return lifeline_.alive(); }
    bool operator==(const WeakRef& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    Lifeline lifeline_;
};

} // namespace scene
