/*
 * Counts calls to pin down how listeners are registered, called and dropped, and what becomes of
 * objects that are disposed while something still points to them. Counter stands on both sides: as
 * a source of events and as the receiver on whose behalf a listener is registered. The expected
 * sums are chosen so that a double call or a missed removal changes the number. The last three
 * tests turn to deferred freeing, the disposal of a tree and the life of singletons.
 */
#include "scene/Singleton.hpp"
#include "scene/Sprite.hpp"

#include <gmock/gmock.h>

namespace scene {
namespace {

// The destructor sets the flag that was passed in, which tells real freeing apart from mere
// disposal. The flag must outlive the counter; null means that nobody watches.
struct Counter : EventDispatcher {
    explicit Counter(bool* freedFlag = nullptr) : freed(freedFlag) {}
    ~Counter() override {
        if (freed)
            *freed = true;
    }

    void count() { ++calls; }
    void countTen() { calls += 10; }

    int calls = 0;
    bool* freed;
};

struct NumberEvent : Event {
    static constexpr EventType<NumberEvent> CHANGE{"change"};
    int number = 0;
};

TEST(EventDispatcher, ListensOncePerTypeReceiverAndMethod) {
    EventDispatcher source;
    Counter first;
    Counter second;
    source.addEventListener(Event::CHANGE, &first, &Counter::count);
    // Repeating type, receiver and method adds nothing, but a different method or receiver does:
    // first gets 1 + 10 = 11, not 12. With count removed, countTen still runs and makes it 21.
    source.addEventListener(Event::CHANGE, &first, &Counter::count);
    source.addEventListener(Event::CHANGE, &first, &Counter::countTen);
    source.addEventListener(Event::CHANGE, &second, &Counter::count);
    source.dispatchEvent(Event::CHANGE);
    EXPECT_EQ(first.calls, 11);

    source.removeEventListener(Event::CHANGE, &first, &Counter::count);
    source.dispatchEvent(Event::CHANGE);
    EXPECT_EQ(first.calls, 21);
    EXPECT_EQ(second.calls, 2);
}

TEST(EventDispatcher, TellsEventsOfOneNameApartByTheirPayload) {
    EventDispatcher source;
    Counter counter;
    source.addEventListener(NumberEvent::CHANGE, &counter, [&](NumberEvent& event) { counter.calls += event.number; });
    // Were listeners matched by name alone, this one would receive a plain Event and read a number
    // that it lacks. The total has to stay 0 here and reach 7 with the next dispatch.
    source.dispatchEvent(Event::CHANGE);
    source.dispatchEvent(NumberEvent::CHANGE, {.number = 7});
    EXPECT_EQ(counter.calls, 7);
}

TEST(EventDispatcher, WorksOnTheListenersAsTheyStoodWhenItBegan) {
    const auto parent = make<Sprite>();
    const auto source = parent->addNew<Sprite>();
    Counter meddler;
    Counter added;
    Counter removed;
    Counter disposed;
    source->addEventListener(Event::CHANGE, &meddler, [&] {
        source->addEventListener(Event::CHANGE, &added, &Counter::count);
        parent->addEventListener(Event::CHANGE, &added, &Counter::count);
        source->removeEventListener(Event::CHANGE, &removed, &Counter::count);
        disposed.dispose();
    });
    source->addEventListener(Event::CHANGE, &removed, &Counter::count);
    source->addEventListener(Event::CHANGE, &disposed, &Counter::count);

    // The meddler was added first and runs first. What it adds stays silent in this round, even on
    // the parent, which the event has yet to reach; what it removes or disposes of is silenced at
    // once.
    source->bubbleEvent(Event::CHANGE);
    EXPECT_EQ(added.calls + removed.calls + disposed.calls, 0);
    source->bubbleEvent(Event::CHANGE);
    // One call at the source and one at the parent. The meddler has asked for both listeners a
    // second time by now, and that adds no duplicates.
    EXPECT_EQ(added.calls, 2);
}

TEST(EventDispatcher, BubblesOnlyWhenAskedAndUntilStopped) {
    const auto top = make<Sprite>();
    const auto middle = top->addNew<Sprite>();
    const auto source = middle->addNew<Sprite>();
    Counter counter;
    top->addEventListener(Event::CHANGE, &counter, [&](Event& event) {
        EXPECT_EQ(event.target, source.get());
        EXPECT_EQ(event.currentTarget, top.get());
        counter.count();
    });
    source->dispatchEvent(Event::CHANGE);
    EXPECT_EQ(counter.calls, 0);
    source->bubbleEvent(Event::CHANGE);
    EXPECT_EQ(counter.calls, 1);

    // Sits between source and top, so the event no longer gets to the listener on top and the
    // count stays at 1.
    middle->addEventListener(Event::CHANGE, &counter, [](Event& event) { event.stopPropagation(); });
    source->bubbleEvent(Event::CHANGE);
    EXPECT_EQ(counter.calls, 1);
}

TEST(Lifetime, ADispatcherDroppedInsideItsOwnEventIsFreedOnlyAfterwards) {
    bool freed = false;
    Counter owner;
    Owned<Counter> source = makeOwned<Counter>(&freed);
    const WeakRef<Counter> watched = source.get();
    // Drops the owning pointer of the dispatcher that is just calling this listener. Freeing it on
    // the spot would pull the object from under dispatchEvent, so the weak reference empties at
    // once while the destructor waits for freeReleased().
    source->addEventListener(Event::CLOSE, &owner, [&] { source.reset(); });
    source->addEventListener(Event::CLOSE, &owner, &Counter::count);

    source->dispatchEvent(Event::CLOSE);
    EXPECT_FALSE(watched);
    EXPECT_FALSE(freed);
    EXPECT_EQ(owner.calls, 0);
    freeReleased();
    EXPECT_TRUE(freed);
}

TEST(Lifetime, DisposingAContainerTakesItsWholeTreeOutOfPlay) {
    const auto top = make<Sprite>();
    const auto screen = top->addNew<Sprite>();
    const auto button = screen->addNew<Sprite>()->addNew<Sprite>();
    screen->dispose();
    EXPECT_EQ(top->numChildren(), 0);
    EXPECT_TRUE(button->isDisposed());
    // The shared pointer still holds button in memory, so disposal is a state that outsiders can
    // meet, and addChild answers it by throwing.
    EXPECT_THROW(top->addChild(button), platform::ArgumentError);
}

TEST(Lifetime, ASingletonLastsUntilTheRunEndsOrItIsReleased) {
    Singleton<Counter>::get().count();
    EXPECT_EQ(Singleton<Counter>::get().calls, 1);
    releaseSingletons();
    // find() looks without creating, whereas get() makes a fresh instance whose count starts at 0
    // again.
    EXPECT_EQ(Singleton<Counter>::find(), nullptr);
    EXPECT_EQ(Singleton<Counter>::get().calls, 0);

    Singleton<Counter>::get().count();
    Singleton<Counter>::release();
    EXPECT_EQ(Singleton<Counter>::find(), nullptr);
    EXPECT_EQ(Singleton<Counter>::get().calls, 0);
    // The first call drops the instance made just above; the calls after it find none and must do
    // no harm.
    Singleton<Counter>::release();
    Singleton<Counter>::release();
    releaseSingletons();
}

} // namespace
} // namespace scene
