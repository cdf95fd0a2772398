#pragma once

#include "scene/Image.hpp"
#include "toolkit/Control.hpp"

namespace toolkit {

/// A control that shows a texture, or nothing.
class ImageLoader final : public Control {
public:
    ImageLoader() : image_(addNew<scene::Image>(nullptr)) {}

    void setSource(const scene::TexturePtr& texture) { change(source_, texture); }
    /// The control measures this many times its texture's size.
    void setTextureScale(double scale) { change(textureScale_, scale); }

private:
    scene::Size measureContent(double) override {
        return source_ ? scene::Size{source_->width() * textureScale_, source_->height() * textureScale_}
                       : scene::Size{};
    }

    void layOut(const scene::Rect& inner) override {
        image_->setTexture(source_);
        image_->setVisible(source_ != nullptr);
        image_->setPosition(inner.topLeft());
        image_->setNaturalSize(inner.size());
    }

    std::shared_ptr<scene::Image> image_;
    scene::TexturePtr source_;
    double textureScale_ = 1;
};

} // namespace toolkit
