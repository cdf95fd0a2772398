#include "scene/Image.hpp"

#include "scene/Painter.hpp"

namespace scene {
namespace {

/// Where the three slices of one axis begin and end: in the texture, and in the image's own space.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

Cuts cut(double textureLength, double middleStart, double middleEnd, double length, double scale) {
    const double first = middleStart;
    const double last = textureLength - middleEnd;
    // The caps keep their size on the stage, and shrink only when they no longer fit.
    const double capScale = std::min(1 / std::abs(scale), length / (first + last));
    return {{0, middleStart, middleEnd, textureLength}, {0, first * capScale, length - last * capScale, length}};
}

} // namespace

Image::Image(TexturePtr texture, Color tint)
    : Quad(texture ? texture->width() : 1, texture ? texture->height() : 1, tint), texture_(std::move(texture)) {}

void Image::render(Painter& painter) const {
    if (!texture_)
        Quad::render(painter);
    else if (const auto& grid = scale9Grid_ ? scale9Grid_ : texture_->scale9Grid())
        renderSlices(painter, *grid);
    else
        painter.drawTexture(*texture_, {0, 0, texture_->width(), texture_->height()}, area(), color(), smoothing_);
}

void Image::renderSlices(Painter& painter, const Rect& grid) const {
    const Cuts across = cut(texture_->width(), grid.x, grid.right(), area().width, scaleX());
    const Cuts down = cut(texture_->height(), grid.y, grid.bottom(), area().height, scaleY());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const auto& xs, const auto& ys) {
                return Rect::fromEdges(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            };
            painter.drawSlice(*texture_, slice(across.source, down.source), slice(across.target, down.target), color());
        }
    }
}

} // namespace scene
