#pragma once

#include <algorithm>
#include <cmath>

/// Points, sizes, rectangles and transformations of the plane. The y axis points down.
namespace scene {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }

    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    Rect united(const Rect& other) const {
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }
    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return fromEdges(left, top, std::max(left, std::min(right(), other.right())),
                         std::max(top, std::min(bottom(), other.bottom())));
    }
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;

    /// This transformation followed by `outer`.
    Matrix then(const Matrix& outer) const;
    /// A matrix that flattens the plane has no inverse; its result maps everything to not-a-number.
    Matrix inverted() const;

    bool isUpright() const { return b == 0 && c == 0; }
    double scaleX() const { return Point{a, b}.length(); }
    double scaleY() const { return Point{c, d}.length(); }
};

/// The same direction within -pi..pi.
double normalizeAngle(double radians);

} // namespace scene
