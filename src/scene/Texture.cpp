#include "scene/Texture.hpp"

namespace scene {

TexturePtr embeddedTexture(EmbeddedPicture picture, bool mipMaps) {
    const auto decode = [picture] { return decodePicture(picture, "compiled-in"); };
    return std::make_shared<Texture>(std::make_shared<TexturePage>(decode(), mipMaps, decode));
}

} // namespace scene
