#pragma once

#include "quillon/interfaces/IDestroyable.hpp"
#include "scene/AnimationClock.hpp"
#include "scene/Quad.hpp"
#include "scene/Sprite.hpp"
#include "scene/TextField.hpp"

namespace quillon {

/// A notice that fades in while it grows, holds for a while and fades out. It is centred on its position.
class FloatingText final : public scene::Sprite, public scene::IAnimatable, public IDestroyable {
public:
    /// Speeds are per frame.
    struct Options {
        scene::Color fontColor = 0xCC7777;
        std::string fontName = "Century Gothic";
        double fontSize = 60;
        double minScale = 0;
        double maxScale = 1;
        double scaleSpeed = 0.02;
        double fadeSpeed = 0.02;
        int fadeDelay = 12;
    };

    FloatingText() : FloatingText(Options{}) {}
    explicit FloatingText(const Options& options);

    const scene::TextField& label() const { return *label_; }
    void setText(const std::string& text);
    void setFontSize(double size);
    void setColor(scene::Color color);

    /// Starts over, on the engine's clock unless another is given.
    void animate(scene::AnimationClock* clock = nullptr);
    void advanceTime(double seconds) override;

    void destroy() override { dispose(); }

    /// Frames to hold at full opacity.
    int fadeDelay;
    /// Downward drift per frame; it dies away.
    double slideSpeed = 0;
    bool destoyOnFinish = false;

private:
    void fadeIn();
    void slide();
    void grow();
    void holdOrFadeOut();
    void fitBackground();

    Options options_;
    std::shared_ptr<scene::Quad> background_;
    std::shared_ptr<scene::TextField> label_;
    scene::AnimationClock* clock_ = nullptr;
    int framesHeld_ = 0;
    bool fadingIn_ = false;
};

} // namespace quillon
