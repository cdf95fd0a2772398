/*
 * Brings each way of loading a picture down to one path, and takes the sprite apart in a fixed
 * order on disposal. Embedded pictures and named textures become an image in
 * `loadImageFromTexture`, `loadImage` centres its pivot, and `setImage` stores and shows it.
 */
#include "quillon/display/EventSprite.hpp"

#include "quillon/files/AssetLoader.hpp"

namespace quillon {

EventSprite::ImagePtr EventSprite::loadEmbeddedImage(scene::EmbeddedPicture picture, bool center,
                                                     std::optional<scene::Smoothing> smoothing) {
    return loadImageFromTexture(scene::embeddedTexture(picture), center, smoothing);
}

EventSprite::ImagePtr EventSprite::loadImageFromTexture(scene::TexturePtr texture, bool center,
                                                        std::optional<scene::Smoothing> smoothing) {
    auto image = scene::make<scene::Image>(std::move(texture));
    // Without a value the image keeps its own default.
    if (smoothing)
        image->setSmoothing(*smoothing);
    return loadImage(std::move(image), center);
}

EventSprite::ImagePtr EventSprite::loadTexture(std::string_view name, bool center) {
    return loadImageFromTexture(AssetLoader::assets().getTexture(name), center);
}

// Earlier pictures are not removed here: they stay children, and `image_` follows only the latest.
void EventSprite::setImage(ImagePtr image) {
    image_ = std::move(image);
    addChild(image_);
}

EventSprite::ImagePtr EventSprite::loadImage(ImagePtr image, bool center) {
    if (center)
        image->alignPivot();
    setImage(std::move(image));
    // The parameter has been moved from by now, so the member is returned.
    return image_;
}

void EventSprite::onDispose() {
    // Virtual, so a subclass's listeners are switched off first, while the sprite still has its
    // parent.
    disableEvents();
    // While there are still listeners: the pop-up manager has to hear that its pop-up is gone.
    removeFromParent();
    removeAllEventListeners();
    image_.reset();
    Sprite::onDispose();
    counter_.countOut("[EventSprite] Instances: ");
}

} // namespace quillon
