#pragma once

#include "quillon/interfaces/IDestroyable.hpp"
#include "quillon/interfaces/IEventToggle.hpp"
#include "quillon/util/InstanceCounter.hpp"
#include "scene/Image.hpp"
#include "scene/Sprite.hpp"

namespace quillon {

/// A container whose input listeners are switched on and off as a set. Disposal switches them off.
class EventSprite : public scene::Sprite, public virtual IEventToggle, public virtual IDestroyable {
public:
    using ImagePtr = std::shared_ptr<scene::Image>;

    /// How many have been made and not yet destroyed.
    static int instances() { return InstanceCounter<EventSprite>::count(); }

    /// Each of these puts a picture on top, with its pivot in the middle unless told otherwise.
    ImagePtr loadEmbeddedImage(scene::EmbeddedPicture picture, bool center = true,
                               std::optional<scene::Smoothing> smoothing = {});
    ImagePtr loadImageFromTexture(scene::TexturePtr texture, bool center = true,
                                  std::optional<scene::Smoothing> smoothing = {});
    ImagePtr loadTexture(std::string_view name, bool center = true);
    void setImage(ImagePtr image);

    void enableEvents() override {}
    void disableEvents() override {}
    void destroy() final { dispose(); }

protected:
    ImagePtr loadImage(ImagePtr image, bool center = true);
    /// The picture that was put on top last, if any.
    const ImagePtr& image() const { return image_; }

    void onDispose() override;

private:
    ImagePtr image_;
    InstanceCounter<EventSprite> counter_;
};

} // namespace quillon
