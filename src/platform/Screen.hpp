#pragma once

#include <cmath>

namespace platform {

/// The display that the application is laid out for, in device pixels.
struct Screen {
    int width = 0;
    int height = 0;
    double dpi = 96;

    static Screen withDiagonal(int width, int height, double inches) {
        return {width, height, std::hypot(width, height) / inches};
    }

    double widthInches() const { return width / dpi; }
    double heightInches() const { return height / dpi; }

    bool operator==(const Screen&) const = default;
};

} // namespace platform
