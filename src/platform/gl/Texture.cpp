#include "platform/gl/Texture.hpp"

#include "platform/Errors.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <bit>
#include <utility>

namespace platform::gl {
namespace {

void checkPixels(const Bitmap& bitmap) {
    if (bitmap.width < 0 || bitmap.height < 0 ||
        std::ssize(bitmap.pixels) != std::int64_t{4} * bitmap.width * bitmap.height)
        throw ArgumentError("A bitmap's pixels do not match its size.");
}

void checkFitsCard(const Functions& gl, const Bitmap& bitmap) {
    GLint limit = 0;
    gl.getIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    // A lost context answers nothing; its textures are made again after the recovery.
    if (limit > 0 && (bitmap.width > limit || bitmap.height > limit))
        throw RangeError(
            fmt::format("A {} x {} texture is too large for the graphics card.", bitmap.width, bitmap.height));
}

bool canHaveMipMaps(const Bitmap& bitmap) {
    const auto isPowerOfTwo = [](int size) { return std::has_single_bit(static_cast<unsigned>(size)); };
    return (isPowerOfTwo(bitmap.width) && isPowerOfTwo(bitmap.height)) ||
           SDL_GL_ExtensionSupported("GL_OES_texture_npot");
}

} // namespace

Texture::Texture(const Functions& gl, const Bitmap& bitmap, bool mipMaps)
    : gl_(gl),
      width_(bitmap.width),
      height_(bitmap.height),
      mipMaps_(mipMaps && canHaveMipMaps(bitmap)),
      mipMapsStale_(mipMaps_) {
    checkPixels(bitmap);
    checkFitsCard(gl_, bitmap);
    gl_.genTextures(1, &name_);
    gl_.bindTexture(GL_TEXTURE_2D, name_);
    gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The driver reserves room for mip maps, or does not, by the filter that is set at the upload.
    gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter(Smoothing::Bilinear));
    gl_.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

void Texture::update(int x, int y, const Bitmap& bitmap) {
    checkPixels(bitmap);
    if (x < 0 || y < 0 || bitmap.width > width_ - x || bitmap.height > height_ - y)
        throw RangeError("The update lies outside the texture.");
    gl_.bindTexture(GL_TEXTURE_2D, name_);
    gl_.texSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      bitmap.pixels.data());
    mipMapsStale_ = mipMaps_;
}

void Texture::bind(Smoothing smoothing) {
    gl_.bindTexture(GL_TEXTURE_2D, name_);
    // Made at first use, so that an atlas which is not on the first screen does not slow the start.
    if (std::exchange(mipMapsStale_, false))
        gl_.generateMipmap(GL_TEXTURE_2D);
    if (std::exchange(smoothing_, smoothing) != smoothing) {
        gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter(smoothing));
        gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smoothing == Smoothing::None ? GL_NEAREST : GL_LINEAR);
    }
}

GLint Texture::shrinkFilter(Smoothing smoothing) const {
    if (smoothing == Smoothing::None)
        return GL_NEAREST;
    if (!mipMaps_)
        return GL_LINEAR;
    return smoothing == Smoothing::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

} // namespace platform::gl
