#include "scene/Texture.hpp"

namespace scene {

std::shared_ptr<TexturePage> embeddedPage(EmbeddedPicture picture) {
    const auto decode = [picture] { return decodePicture(picture, "compiled-in"); };
    return std::make_shared<TexturePage>(decode(), false, decode);
}

TexturePtr embeddedTexture(EmbeddedPicture picture) {
    return std::make_shared<Texture>(embeddedPage(picture));
}

} // namespace scene
