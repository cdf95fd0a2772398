/*
 * Drives a client at a fixed step rate: each round waits until a step is due, delivers the input,
 * runs the steps and draws once. An exception from the client is logged and ends only the call
 * that threw it, unless it is a FatalError, which leaves the loop.
 */
#include "platform/MainLoop.hpp"

#include "platform/Errors.hpp"
#include "platform/Log.hpp"
#include "platform/StepPacer.hpp"
#include "platform/Store.hpp"
#include "platform/Window.hpp"

#include <chrono>
#include <thread>

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;

double now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int waitForSteps(StepPacer& pacer) {
    // Reads the clock again after each sleep, because takeSteps() gives 0 for a time before the
    // next step.
    while (now() < pacer.nextStepTime())
        std::this_thread::sleep_for(Seconds(pacer.nextStepTime() - now()));
    return pacer.takeSteps(now());
}

template <typename Action>
void carryOnAfterErrors(Action action) {
    try {
        action();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        logError(error.what());
    }
}

void deliver(const Input& input, LoopClient& client) {
    carryOnAfterErrors([&] { client.handle(input); });
    const Notice* notice = std::get_if<Notice>(&input);
    // The client has handled the notice by now, so what it stored while doing so is flushed too.
    if (notice && *notice == Notice::Exiting && !Store::flushAll())
        logError("Some changes could not be saved.");
}

} // namespace

void runMainLoop(Window& window, LoopClient& client) {
    StepPacer pacer(now());
    while (true) {
        const int steps = waitForSteps(pacer);
        for (const Input& input : window.takeInput())
            deliver(input, client);
        // Checked after delivery, so that the client still receives the Exiting notice.
        if (window.closeRequested())
            return;
        for (int step = 0; step < steps; ++step)
            carryOnAfterErrors([&] { client.step(); });
        carryOnAfterErrors([&] { client.draw(); });
    }
}

} // namespace platform
