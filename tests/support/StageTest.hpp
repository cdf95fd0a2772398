/*
 * Gives a test an engine with an offscreen window, two registered fonts and log sinks that write
 * into the fixture. Input goes straight to the engine through `pointer`, and time passes only when
 * a test calls `step`. The order of the members matters: the window must exist before the engine
 * and the engine before the reference to its stage.
 */
#pragma once

#include "platform/Files.hpp"
#include "platform/Host.hpp"
#include "platform/Log.hpp"
#include "platform/Window.hpp"
#include "scene/Engine.hpp"
#include "scene/Quad.hpp"
#include "scene/text/FontLibrary.hpp"

#include <gmock/gmock.h>

namespace support {

/// A test on the empty stage of a small offscreen window, without the application. Any logged error fails it, unless
/// the test has taken it with `takeErrors`.
class StageTest : public testing::Test {
protected:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 100;

    StageTest() {
        // Both sinks capture `this`, so the destructor has to replace them before the members they
        // write to are gone.
        platform::setErrorSink([this](std::string_view line) { errors_.emplace_back(line); });
        platform::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
        engine.fonts().registerFont("OpenSans", scene::FontStyle::Regular, regularFont_);
        engine.fonts().registerFont("OpenSans", scene::FontStyle::Bold, boldFont_);
    }

    // Members of derived fixtures are already destroyed when this body runs, so errors logged by
    // their destruction still count.
    ~StageTest() override {
        EXPECT_THAT(errors_, testing::IsEmpty());
        platform::setErrorSink({});
        platform::setTraceSink([](std::string_view) {});
    }

    // Leaves the list empty, so the check in the destructor sees only errors logged after this
    // call.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            engine.step();
    }

    /// In window pixels.
    void pointer(platform::PointerAction action, double x, double y, int id = platform::PointerInput::MOUSE) {
        engine.handle(platform::PointerInput{id, action, x, y});
    }

    static std::shared_ptr<scene::Quad> addQuad(scene::Sprite& parent, const scene::Rect& place,
                                                scene::Color color = scene::BLACK) {
        auto quad = parent.addNew<scene::Quad>(place.width, place.height, color);
        quad->setPosition(place.topLeft());
        return quad;
    }

private:
    std::vector<std::string> errors_;
    // Declared before the engine, the font bytes are destroyed after it and stay valid for as long
    // as it may read them.
    platform::Bytes regularFont_ = platform::readFile(OPEN_SANS_DIR "/OpenSans-Regular.ttf").value();
    platform::Bytes boldFont_ = platform::readFile(OPEN_SANS_DIR "/OpenSans-Bold.ttf").value();
    platform::Host host_{{.applicationDirectory = HAULCRAFT_APP_DIR}};

protected:
    std::vector<std::string> traces;
    platform::Window window{platform::Screen{WIDTH, HEIGHT}};
    scene::Engine engine{window};
    scene::Stage& stage = engine.stage();
    /// Owns the test's own listeners.
    scene::Receiver listener;
};

// Takes four bytes per pixel and packs the first three as 0xRRGGBB, leaving out the fourth. In a
// picture 200 wide, (30, 50) starts at byte (50 * 200 + 30) * 4 = 40120. `x` must be below the
// width: `at` checks the whole buffer only, so (200, 0) would read the pixel (0, 1).
inline scene::Color colorAt(const platform::Bitmap& picture, int x, int y) {
    const std::uint8_t* pixel = &picture.pixels.at((std::size_t(y) * picture.width + x) * 4);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

} // namespace support
