#pragma once

#include "scene/Callback.hpp"

#include <vector>

namespace scene {

/// Something that the animation clock advances once per frame.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;

    virtual void advanceTime(double seconds) = 0;
};

/// Advances animatable objects and runs delayed calls, in the order in which they joined. What joins during a frame
/// starts with the next one; what is disposed leaves by itself.
class AnimationClock {
public:
    /// Does nothing for an object that has joined already.
    template <class T>
    requires std::derived_from<T, IAnimatable> && std::derived_from<T, Receiver>
    void add(T& object) { add(object, object.lifeline()); }
    void remove(const IAnimatable& object);
    bool contains(const IAnimatable& object) const;

    /// A delay of 0 runs the action on the next advance.
    void delayCall(double seconds, Action action);
    void repeatCall(double intervalSeconds, Action action);
    /// Drops every delayed or repeating call of that method.
    void cancelCall(const Action& action);

    void advanceTime(double seconds);

    int size() const;

private:
    struct Entry;

    void add(IAnimatable& object, Lifeline lifeline);

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace scene
