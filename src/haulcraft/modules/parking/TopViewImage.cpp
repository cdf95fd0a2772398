/*
 * Looks its texture up by name in the shared assets and centres the pivot in `place`: a size of 40
 * by 20 puts it at 20, 10.
 */
#include "haulcraft/modules/parking/TopViewImage.hpp"

#include "quillon/files/AssetLoader.hpp"

namespace haulcraft::parking {

TopViewImage::TopViewImage(std::string_view textureName, double alpha)
    : Image(quillon::AssetLoader::assets().getTexture(textureName)) {
    setAlpha(alpha);
    setSmoothing(scene::Smoothing::Trilinear);
}

void TopViewImage::place(scene::Point center, scene::Size size) {
    setNaturalSize(size);
    setPivot({size.width / 2, size.height / 2});
    setPosition(center);
}

} // namespace haulcraft::parking
