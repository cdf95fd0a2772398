#include "scene/Quad.hpp"

#include "scene/Painter.hpp"

namespace scene {

// No scale could give a width to a quad that was made without one.
void Quad::setWidth(double width) {
    if (size_.width == 0)
        update(size_.width, 1);
    DisplayObject::setWidth(width);
}

void Quad::setHeight(double height) {
    if (size_.height == 0)
        update(size_.height, 1);
    DisplayObject::setHeight(height);
}

void Quad::render(Painter& painter) const {
    painter.fill(area(), color_);
}

} // namespace scene
