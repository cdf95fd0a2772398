#pragma once

#include "scene/Quad.hpp"
#include "scene/Texture.hpp"

namespace scene {

/// A rectangle that shows a texture, tinted by its colour. With a scale-9 grid, its own or the texture's, scaling
/// stretches only the middle. Without a texture it is a plain quad.
class Image : public Quad {
public:
    explicit Image(TexturePtr texture, Color tint = WHITE);

    /// The image keeps its size.
    void setTexture(const TexturePtr& texture) { update(texture_, texture); }

    void setScale9Grid(const Rect& grid) { update(scale9Grid_, grid); }

    void setSmoothing(Smoothing smoothing) { update(smoothing_, smoothing); }

    /// Scale both ways, keeping the proportions.
    void scaleToWidth(double width) { setScale(width / naturalSize().width); }
    void scaleToHeight(double height) { setScale(height / naturalSize().height); }

    void render(Painter& painter) const override;

private:
    void renderSlices(Painter& painter, const Rect& grid) const;

    TexturePtr texture_;
    std::optional<Rect> scale9Grid_;
    Smoothing smoothing_ = Smoothing::Bilinear;
};

} // namespace scene
