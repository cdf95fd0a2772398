#pragma once

#include "platform/Gpu.hpp"
#include "platform/MainLoop.hpp"
#include "scene/AnimationClock.hpp"
#include "scene/KeyRouter.hpp"
#include "scene/Stage.hpp"

namespace scene {

class FontLibrary;
class GlyphCache;
class TouchRouter;

/// Runs the display list in a window: input, the steps of a frame, and drawing. There is one at a time.
///
/// There are two stages. The native stage is measured in the screen's pixels, lies on top, takes no touches and hears
/// every key first. The stage proper has whatever logical size it is given.
class Engine final : public platform::LoopClient {
public:
    explicit Engine(platform::Window& window);
    ~Engine() override;

    static Engine& instance();

    platform::Window& window() const { return window_; }
    std::weak_ptr<platform::Gpu> gpu() const { return gpu_; }
    Stage& stage() const { return *stage_; }
    Stage& nativeStage() const { return *nativeStage_; }
    AnimationClock& clock() { return clock_; }
    KeyRouter& keys() { return keys_; }
    TouchRouter& touches() const { return *touches_; }
    FontLibrary& fonts() const { return *fonts_; }

    /// Runs an action at the start of the next step, never inside this call.
    void post(Action action);

    /// From the stage to window pixels. A window of another shape than the screen shows the stage letterboxed.
    Matrix stageToWindow() const { return toWindow(*stage_); }

    void handle(const platform::Input& input) override;
    void step() override;
    bool draw() override;

    /// The quads and batches that `draw` would send to the graphics card.
    const platform::Frame& buildFrame();
    /// Draws, whether or not anything changed, and reads the picture back.
    platform::Bitmap snapshot();

private:
    void on(const platform::KeyInput& key);
    void on(const platform::TextInput& text);
    void on(const platform::PointerInput& pointer);
    void on(const platform::WheelInput& wheel);
    void on(platform::Notice notice);

    platform::PixelRect viewport() const;
    Matrix toWindow(const Stage& stage) const;

    platform::Window& window_;
    /// The window's; it owns nothing, and lets textures that outlive the engine know.
    std::shared_ptr<platform::Gpu> gpu_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Stage> nativeStage_;
    KeyRouter keys_;
    std::unique_ptr<TouchRouter> touches_;
    AnimationClock clock_;
    std::vector<Action> posted_;
    platform::Frame frame_;
};

inline Stage& mainStage() {
    return Engine::instance().stage();
}

inline Stage& nativeStage() {
    return Engine::instance().nativeStage();
}

inline AnimationClock& animationClock() {
    return Engine::instance().clock();
}

inline void stopKeyRepeat() {
    Engine::instance().keys().stopRepeating();
}

} // namespace scene
