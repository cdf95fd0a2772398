/*
 * Holds a natural size and a colour, and leaves position and scale to its base.
 */
#pragma once

#include "scene/Color.hpp"
#include "scene/DisplayObject.hpp"

namespace scene {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE) : size_{width, height}, color_(color) {}

    Color color() const { return color_; }
    void setColor(Color color) { update(color_, color); }

    /// The size before scaling.
    Size naturalSize() const { return size_; }
    void setNaturalSize(Size size) { update(size_, size); }

    // A natural width of zero becomes 1 first, so that scaling has something to work on.
    void setWidth(double width) override;
    void setHeight(double height) override;

    // Turned by 45 degrees, a unit square reports about 1.41 each way.
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.map(area()); }
    void render(Painter& painter) const override;

protected:
    // Starts at the object's own origin, before any scaling.
    Rect area() const { return {0, 0, size_.width, size_.height}; }

private:
    Size size_;
    Color color_;
};

} // namespace scene
