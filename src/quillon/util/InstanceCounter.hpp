#pragma once

#include "platform/Log.hpp"

#include <string>
#include <utility>

namespace quillon {

/// A member that counts its owner among the live objects of its class, for finding leaks.
template <class Owner>
class InstanceCounter {
public:
    InstanceCounter() { ++count_; }
    ~InstanceCounter() { count_ -= counted_; }
    InstanceCounter(const InstanceCounter&) = delete;
    InstanceCounter& operator=(const InstanceCounter&) = delete;

    static int count() { return count_; }

    /// Counts the owner out ahead of its memory, and traces the number that is left after `label`.
    void countOut(const char* label) {
        count_ -= std::exchange(counted_, false);
        platform::trace(label + std::to_string(count_));
    }

private:
    static inline int count_ = 0;
    bool counted_ = true;
};

} // namespace quillon
