/*
 * Turns a compiled-in picture into a page or a whole-page texture; the restore handler keeps only
 * the span, so the bytes must outlive the page.
 */
#include "scene/Texture.hpp"

namespace scene {

std::shared_ptr<TexturePage> embeddedPage(EmbeddedPicture picture) {
    return std::make_shared<TexturePage>(decodePicture(picture, "compiled-in"), false,
                                         [picture] { return decodePicture(picture, "compiled-in"); });
}

TexturePtr embeddedTexture(EmbeddedPicture picture) {
    return std::make_shared<Texture>(embeddedPage(picture));
}

} // namespace scene
