#pragma once

#include "quillon/ui/Menu.hpp"

namespace toolkit {
class LayoutGroup;
}

namespace haulcraft {

/// A screen of controls over the splash picture.
class SplashBackedScreen : public quillon::Menu {
public:
    void updateSize(int stageWidth, int stageHeight) override;

protected:
    SplashBackedScreen();

    /// Covers the stage.
    toolkit::LayoutGroup& controls() const { return *controls_; }

private:
    std::shared_ptr<scene::Image> picture_;
    std::shared_ptr<toolkit::LayoutGroup> controls_;
};

} // namespace haulcraft
