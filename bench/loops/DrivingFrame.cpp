// One frame of a drive in the fullest lot while the camera zooms out after the truck: the step, the frame's quads and
// draw batches, and the whole frame drawn by the software renderer.

#include "loops/Parking.hpp"
#include "platform/Window.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

/// How many times over the quads cover the window, which is what a software renderer pays for.
double overdraw(const platform::Frame& frame) {
    double area = 0;
    for (std::size_t quad = 0; quad + 3 < frame.vertices.size(); quad += 4) {
        const platform::Vertex* corner = &frame.vertices[quad];
        double twiceArea = 0;
        for (int from = 0; from < 4; ++from) {
            const int to = (from + 1) % 4;
            twiceArea += corner[from].x * corner[to].y - corner[to].x * corner[from].y;
        }
        area += std::abs(twiceArea) / 2;
    }
    return area / (frame.viewport.width * frame.viewport.height);
}

void describe(benchmark::State& state, const FullestLot& lot, int zoomed) {
    state.SetLabel(lot.lotName());
    state.counters["obstacles"] = lot.obstacles();
    state.counters["zoomed"] = benchmark::Counter(zoomed, benchmark::Counter::kAvgIterations);
}

/// Stepping and building the frame, which is the work of the program itself.
void drivingFrame(benchmark::State& state) {
    FullestLot lot;
    scene::Engine& engine = lot.driver().engine();
    int zoomed = 0;
    std::size_t batches = 0;
    std::size_t quads = 0;
    for (auto _ : state) {
        lot.comeToAZoom();
        const auto start = Clock::now();
        engine.step();
        const platform::Frame& frame = engine.buildFrame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        zoomed += lot.zoomed() ? 1 : 0;
        batches = std::max(batches, frame.batches.size());
        quads = std::max(quads, frame.vertices.size() / 4);
    }
    describe(state, lot, zoomed);
    state.counters["most draw calls"] = double(batches);
    state.counters["most quads"] = double(quads);
    state.counters["overdraw"] = overdraw(engine.buildFrame());
}
BENCHMARK(drivingFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The same frame drawn to 1920 x 1080 pixels and waited for.
void drivingFrameDrawn(benchmark::State& state) {
    FullestLot lot;
    scene::Engine& engine = lot.driver().engine();
    int zoomed = 0;
    for (auto _ : state) {
        lot.comeToAZoom();
        const auto start = Clock::now();
        engine.step();
        if (!engine.draw())
            state.SkipWithError("The frame drew nothing");
        engine.window().gpu().finish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        zoomed += lot.zoomed() ? 1 : 0;
    }
    describe(state, lot, zoomed);
    state.counters["pixels"] = engine.window().width() * engine.window().height();
}
BENCHMARK(drivingFrameDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

/// For comparison: a frame of the same window that is cleared and holds nothing else.
void clearedFrame(benchmark::State& state) {
    FullestLot lot;
    scene::Engine& engine = lot.driver().engine();
    platform::Window& window = engine.window();
    const platform::Frame empty{.viewport = engine.buildFrame().viewport};
    for (auto _ : state) {
        const auto start = Clock::now();
        window.gpu().draw(empty, window.width(), window.height());
        window.present();
        window.gpu().finish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(clearedFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
