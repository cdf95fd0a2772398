#include "scene/Texture.hpp"

namespace scene {

std::shared_ptr<TexturePage> embeddedPage(EmbeddedPicture picture) {
    return embeddedPage(picture, decodePicture(picture, "compiled-in"));
}

std::shared_ptr<TexturePage> embeddedPage(EmbeddedPicture picture, platform::Bitmap decoded) {
    return std::make_shared<TexturePage>(std::move(decoded), false,
                                         [picture] { return decodePicture(picture, "compiled-in"); });
}

TexturePtr embeddedTexture(EmbeddedPicture picture) {
    return std::make_shared<Texture>(embeddedPage(picture));
}

} // namespace scene
