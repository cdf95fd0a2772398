#pragma once

#include "scene/Image.hpp"

namespace haulcraft::parking {

/// A picture from the atlas that fills one rectangle of the driving scene, and turns about that rectangle's centre.
class TopViewImage final : public scene::Image {
public:
    explicit TopViewImage(std::string_view textureName, double alpha = 1);

    void place(scene::Point center, scene::Size size);
};

} // namespace haulcraft::parking
