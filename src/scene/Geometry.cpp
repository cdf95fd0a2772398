/*
 * Composes, inverts and applies affine transformations, and folds angles into one turn.
 */
#include "scene/Geometry.hpp"

#include "platform/Numbers.hpp"

#include <numbers>

namespace scene {

// The origin corner and the two mapped edges are enough: an edge pointing left or up moves the
// result's corner by its negative part. Mirrored by a = -1, a rectangle from 0 to 10 comes out at
// x = -10, width 10.
Rect Matrix::map(const Rect& rect) const {
    const Point origin = map(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::then(const Matrix& outer) const {
    const Point origin = outer.map(Point{tx, ty});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    const double f = determinant == 0 ? platform::NOT_A_NUMBER : 1 / determinant;
    return {d * f, -b * f, -c * f, a * f, (c * ty - d * tx) * f, (b * tx - a * ty) * f};
}

// `fmod` keeps the sign, so either end may come back: 3 pi gives pi, -3 pi gives -pi.
double normalizeAngle(double radians) {
    using std::numbers::pi;
    const double angle = std::fmod(radians, 2 * pi);
    if (angle < -pi)
        return angle + 2 * pi;
    return angle > pi ? angle - 2 * pi : angle;
}

} // namespace scene
