/*
 * Drives animatable objects and timed calls from one list of entries. Removing or cancelling only
 * marks an entry as finished, and advanceTime sweeps out finished and dead ones after its round.
 * Callbacks may therefore change the list freely while a round walks its own copy.
 */
#include "scene/AnimationClock.hpp"

#include "scene/Guard.hpp"

#include <algorithm>
#include <optional>

namespace scene {

/// An animatable object or a call.
struct AnimationClock::Entry {
    IAnimatable* object = nullptr;
    Lifeline lifeline;
    Action action;
    double remainingSeconds = 0;
    // Empty for a call that runs once.
    std::optional<double> intervalSeconds;
    bool finished = false;

    bool isActive() const { return !finished && (object ? lifeline.alive() : bool(action)); }

    void advance(double seconds) {
        // Six sixtieths have to count as a tenth of a second, whichever way their sum is rounded.
        constexpr double TOLERANCE = 1e-9;
        if (object)
            return object->advanceTime(seconds);
        remainingSeconds -= seconds;
        if (remainingSeconds > TOLERANCE)
            return;
        // Added to the remainder so that lateness carries over: with an interval of 0.1, an
        // advance of 0.25 leaves -0.05, and the call is due again on the next advance.
        remainingSeconds += intervalSeconds.value_or(0);
        // Settled before the action runs; set afterwards, it would undo a repeating action's
        // cancelling of itself.
        finished = !intervalSeconds;
        action();
    }
};

void AnimationClock::add(IAnimatable& object, Lifeline lifeline) {
    // A finished entry does not count, so an object removed during a round can join again at once.
    if (!contains(object))
        entries_.push_back(std::make_shared<Entry>(Entry{.object = &object, .lifeline = std::move(lifeline)}));
}

void AnimationClock::remove(const IAnimatable& object) {
    for (const auto& entry : entries_)
        entry->finished |= entry->object == &object;
}

bool AnimationClock::contains(const IAnimatable& object) const {
    return std::ranges::any_of(entries_, [&](auto& entry) { return entry->object == &object && entry->isActive(); });
}

void AnimationClock::delayCall(double seconds, Action action) {
    entries_.push_back(std::make_shared<Entry>(Entry{.action = std::move(action), .remainingSeconds = seconds}));
}

void AnimationClock::repeatCall(double intervalSeconds, Action action) {
    delayCall(intervalSeconds, std::move(action));
    entries_.back()->intervalSeconds = intervalSeconds;
}

void AnimationClock::cancelCall(const Action& action) {
    // Object entries hold an empty action and lambdas equal nothing, so neither is ever matched
    // here.
    for (const auto& entry : entries_)
        entry->finished |= entry->action == action;
}

void AnimationClock::advanceTime(double seconds) {
    for (const auto& entry : std::vector(entries_)) {
        // Asked at the entry's turn, so one that was cancelled earlier in the same round no longer
        // runs.
        if (entry->isActive())
            guarded([&] { entry->advance(seconds); });
    }
    std::erase_if(entries_, [](auto& entry) { return !entry->isActive(); });
}

int AnimationClock::size() const {
    return static_cast<int>(std::ranges::count_if(entries_, &Entry::isActive));
}

} // namespace scene
