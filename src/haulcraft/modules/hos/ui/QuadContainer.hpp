#pragma once

#include "scene/Quad.hpp"
#include "scene/Sprite.hpp"

namespace haulcraft::hos {

/// A filled rectangle that can hold children. Setting its size resizes the rectangle alone; reading it gives the
/// bounds of everything.
class QuadContainer final : public scene::Sprite {
public:
    QuadContainer(double width, double height, scene::Color color) : quad_(addNew<scene::Quad>(width, height, color)) {}

    scene::Color color() const { return quad_->color(); }
    void setColor(scene::Color color) { quad_->setColor(color); }

    void setWidth(double width) override { quad_->setNaturalSize({width, quad_->naturalSize().height}); }
    void setHeight(double height) override { quad_->setNaturalSize({quad_->naturalSize().width, height}); }

private:
    std::shared_ptr<scene::Quad> quad_;
};

} // namespace haulcraft::hos
