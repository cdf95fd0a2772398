/*
 * Simulates displays to check how many steps the pacer grants per frame, then runs the real main
 * loop with a client that fails once and closes its window. The pacer is driven by plain numbers
 * for the time, so a minute passes at once and repeatably. The loop test gathers errors through
 * the log's sink and reads the result from the store's file afterwards.
 */
#include "platform/MainLoop.hpp"

#include "platform/Errors.hpp"
#include "platform/Host.hpp"
#include "platform/Log.hpp"
#include "platform/StepPacer.hpp"
#include "platform/Store.hpp"
#include "platform/TemporaryFolder.hpp"
#include "platform/Window.hpp"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {
namespace {

/// The steps of each frame in a minute on a display (0 Hz: no vsync), with every wake-up late by up to 3 ms.
std::vector<int> stepsPerFrame(double hertz, double phaseSeconds) {
    // The fixed seed gives every run the same delays.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> delay(0, 0.003);
    std::vector<int> frames;
    StepPacer pacer(0);
    for (double now = 0; now < 60;) {
        now = std::max(now, pacer.nextStepTime()) + delay(random);
        frames.push_back(pacer.takeSteps(now));
        // Presenting waits for the next vsync: at 60 Hz with phase 0, a frame ready at 0.020 s is
        // shown at 2/60 s, about 0.033. Without vsync, time moves on only through the wait for the
        // next step.
        if (hertz > 0)
            now = std::ceil((now - phaseSeconds) * hertz) / hertz + phaseSeconds;
    }
    return frames;
}

TEST(StepPacer, MakesSixtyStepsASecondOnAnyDisplay) {
    for (const double hertz : {0.0, 24.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0}) {
        const std::vector<int> frames = stepsPerFrame(hertz, 0);
        // Sixty seconds of sixty steps, with a few allowed for the start and end of the minute. At
        // 24 Hz this takes 2.5 steps a frame on average.
        EXPECT_NEAR(std::accumulate(frames.begin(), frames.end(), 0), 3600, 3) << hertz;
    }
}

TEST(StepPacer, DoesNotJitterOnASixtyHertzDisplayWhateverItsPhase) {
    for (const double hertz : {59.94, 60.0, 60.05}) {
        // Phases of 0 to 16 ms go once through the period of about 16.7 ms, including those where
        // the vsync falls close to a step's due time.
        for (int milliseconds = 0; milliseconds < 17; ++milliseconds) {
            const std::vector<int> frames = stepsPerFrame(hertz, milliseconds / 1000.0);
            // At 59.94 Hz a minute has four frames fewer than steps.
            EXPECT_LE(std::ranges::count_if(frames, [](int steps) { return steps != 1; }), 5)
                << hertz << " Hz, " << milliseconds;
        }
    }
}

TEST(StepPacer, CatchesUpASlowFrameButNotAStall) {
    // The first step is due at 100 s, so 0.04 s later those at 0, 1/60 and 2/60 s are due: three.
    // At 0.2 s the limit cuts the number, and after 30 s just one is made. The second call gives
    // 0, so steps left out are dropped and not owed.
    for (const auto& [lateSeconds, steps] :
         {std::pair{-0.001, 0}, {0.04, 3}, {0.2, StepPacer::MAX_STEPS_PER_FRAME}, {30, 1}}) {
        StepPacer pacer(100);
        EXPECT_EQ(pacer.takeSteps(100 + lateSeconds), steps);
        EXPECT_EQ(pacer.takeSteps(100 + lateSeconds), 0);
    }
}

/// Fails in its first step, is closed in its third, and saves its count when told of the exit.
struct ShortRun final : LoopClient {
    explicit ShortRun(std::function<void()> close) : close(std::move(close)) {}

    void handle(const Input& input) override {
        if (std::get<Notice>(input) == Notice::Exiting)
            Store::open("Run").set("steps", steps);
    }

    void step() override {
        // Counted before the throw, so the failed step is number 1 and the loop has to go on for
        // two more.
        if (++steps == 1)
            throw ArgumentError("a fault");
        if (steps == 3)
            close();
    }

    bool draw() override { return false; }

    std::function<void()> close;
    int steps = 0;
};

TEST(MainLoop, OutlivesErrorsAndWritesTheStoresAfterTheExitNotice) {
    for (const bool closedByTheProgram : {false, true}) {
        const TemporaryFolder folder;
        const Host host({.dataFolder = folder.path()});
        Window window(Screen{64, 48});
        // One round closes the window from the program, the other through SDL's event queue as a
        // quit from outside would.
        ShortRun run([&] {
            SDL_Event quit{.type = SDL_QUIT};
            if (closedByTheProgram)
                window.requestClose();
            else
                SDL_PushEvent(&quit);
        });
        std::string errors;
        setErrorSink([&](std::string_view line) { errors += line; });

        runMainLoop(window, run);
        setErrorSink({});

        EXPECT_EQ(errors, "a fault");
        // Nothing flushes the store after the exit notice except the loop itself, and a separate
        // Store reads the file. More than three steps are allowed, as the loop may finish its
        // frame after the close.
        EXPECT_GE(Store(folder.path() / "Run.db").get("steps").asInt(), 3);
    }
}

} // namespace
} // namespace platform
