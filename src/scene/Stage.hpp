#pragma once

#include "scene/Color.hpp"
#include "scene/Sprite.hpp"

namespace scene {

/// The root of a display list. It fills the picture, whatever its logical size, and takes every touch that nothing
/// on it takes.
class Stage final : public Sprite {
public:
    /// Sent by the native stage: the application is ending or going to the background.
    static constexpr Event::Type EXITING{"exiting"};
    /// Sent by the native stage: the full-screen state or the display changed.
    static constexpr Event::Type FULL_SCREEN{"fullScreen"};
    /// Sent by the stage in every step, after the per-frame events: the moment for layout.
    static constexpr Event::Type BEFORE_DRAW{"beforeDraw"};

    Stage() { isStage_ = true; }

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    Rect area() const { return {0, 0, double(stageWidth_), double(stageHeight_)}; }
    void setStageSize(int width, int height) {
        update(stageWidth_, width);
        update(stageHeight_, height);
    }

    Color color() const { return color_; }
    void setColor(Color color) { update(color_, color); }

    void markChanged() { changed_ = true; }
    /// Whether anything visible changed since the last call.
    bool takeChanged() { return std::exchange(changed_, false); }

private:
    DisplayObject* hitTestContent(Point point) override {
        DisplayObject* hit = area().contains(point) ? Sprite::hitTestContent(point) : nullptr;
        return hit ? hit : this;
    }

    int stageWidth_ = 1;
    int stageHeight_ = 1;
    Color color_ = WHITE;
    bool changed_ = true;
};

} // namespace scene
