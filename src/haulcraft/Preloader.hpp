#pragma once

#include "scene/Sprite.hpp"
#include "scene/Texture.hpp"

namespace haulcraft {

class Haulcraft;

/// The start-up view on the native stage: a splash picture over a load bar. It starts the root, and from then on
/// keeps the logical stage in the shape of the screen.
class Preloader final : public scene::Sprite {
public:
    static constexpr double PROGRESS_BAR_HEIGHT = 80;
    static constexpr double DASH_WIDTH = 20;
    static constexpr double DASH_HEIGHT = 6;

    Preloader();

    /// The height of the logical stage on a screen of that many pixels.
    static int logicalHeight(int screenWidth, int screenHeight);
    /// The compiled-in splash picture for a screen of that shape.
    static scene::EmbeddedPicture splashPicture(scene::Size screen);
    static void removeSplash();

    /// Redraws the load bar, a road with lane marks, across that share of the screen.
    void showProgress(double loadedShare);
    void finishLoading();

    /// Only after `finishLoading`.
    Haulcraft& root() const { return *root_; }

private:
    void onDispose() override;
    void onEnterFrame();
    void layOutSplash();
    void sizeLogicalStage();

    std::shared_ptr<scene::Sprite> loadBar_;
    std::shared_ptr<Haulcraft> root_;
    int frames_ = 0;
};

} // namespace haulcraft
