#pragma once

#include "haulcraft/modules/parking/TopViewImage.hpp"
#include "scene/Sprite.hpp"

namespace haulcraft::parking {

/// A part of the driven rig: translucent paint, through which the tyres show, under opaque line work of the same size.
class Bodywork final : public scene::Sprite {
public:
    Bodywork(std::string_view paintTextureName, std::string_view linesTextureName);

    void place(scene::Point center, scene::Size size);
    void setColor(scene::Color color) { paint_->setColor(color); }

private:
    std::shared_ptr<TopViewImage> paint_;
    std::shared_ptr<TopViewImage> lines_;
};

} // namespace haulcraft::parking
