#pragma once

#include "haulcraft/screens/SplashBackedScreen.hpp"

namespace toolkit {
class Button;
}

namespace haulcraft {

/// A title screen whose Start button sends `MenuEvent::PRESSED_PLAY`, once.
class SplashScreen final : public SplashBackedScreen {
public:
    /// Bubbles when the screen joins the stage.
    static constexpr scene::Event::Type SPLASH_LOADED{"splashLoaded"};

    SplashScreen();

    void updateSize(int stageWidth, int stageHeight) override;

private:
    void onPressStart();

    std::shared_ptr<toolkit::Button> start_;
};

} // namespace haulcraft
