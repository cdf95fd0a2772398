#include "scene/Texture.hpp"

namespace scene {

std::shared_ptr<TexturePage> embeddedPage(EmbeddedPicture picture, bool mipMaps) {
    const auto decode = [picture] { return decodePicture(picture, "compiled-in"); };
    return std::make_shared<TexturePage>(decode(), mipMaps, decode);
}

TexturePtr embeddedTexture(EmbeddedPicture picture, bool mipMaps) {
    return std::make_shared<Texture>(embeddedPage(picture, mipMaps));
}

} // namespace scene
