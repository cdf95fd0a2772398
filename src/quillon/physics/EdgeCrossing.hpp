#pragma once

#include "scene/Geometry.hpp"

#include <optional>

namespace quillon {

/// One straight side of a polygon.
struct Edge {
    scene::Point from;
    scene::Point to;
};

/// Where two edges cross. Their ends count; parallel edges never cross, even where they overlap.
inline std::optional<scene::Point> crossingOf(const Edge& first, const Edge& second) {
    const auto cross = [](scene::Point u, scene::Point v) { return u.x * v.y - u.y * v.x; };
    const scene::Point alongFirst = first.to - first.from;
    const scene::Point alongSecond = second.to - second.from;
    const double determinant = cross(alongFirst, alongSecond);
    if (determinant == 0)
        return {};
    const scene::Point between = second.from - first.from;
    const double t = cross(between, alongSecond) / determinant;
    const double u = cross(between, alongFirst) / determinant;
    if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
        return first.from + alongFirst * t;
    return {};
}

} // namespace quillon
