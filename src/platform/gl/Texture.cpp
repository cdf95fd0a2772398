#include "platform/gl/Texture.hpp"

#include "platform/Errors.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace platform::gl {
namespace {

void checkPixels(const Bitmap& bitmap) {
    if (bitmap.width < 0 || bitmap.height < 0 ||
        std::ssize(bitmap.pixels) != std::int64_t{bytesPerPixel(bitmap.format)} * bitmap.width * bitmap.height)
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

GLenum layout(PixelFormat format) {
    return format == PixelFormat::Coverage ? GL_ALPHA : GL_RGBA;
}

/// Turns the bitmap into its next mip level, in its own buffer: each pixel is the rounded mean of a square of four.
/// An odd last row or column is left out. Every pixel is written at or before the first byte that it reads, so
/// nothing is overwritten before it has been read.
void halve(Bitmap& bitmap) {
    const auto channels = static_cast<std::size_t>(bytesPerPixel(bitmap.format));
    const int halfWidth = std::max(bitmap.width / 2, 1);
    const int halfHeight = std::max(bitmap.height / 2, 1);
    // Along a side of one pixel both samples are the same.
    const std::size_t stepX = bitmap.width > 1 ? channels : 0;
    const std::size_t stepY = bitmap.height > 1 ? channels * bitmap.width : 0;
    std::uint8_t* target = bitmap.pixels.data();
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* source = bitmap.pixels.data() + 2 * y * stepY;
        for (int x = 0; x < halfWidth; ++x, source += 2 * stepX) {
            for (std::size_t channel = 0; channel < channels; ++channel) {
                const std::uint8_t* corner = source + channel;
                const unsigned sum = corner[0] + corner[stepX] + corner[stepY] + corner[stepX + stepY];
                *target++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    bitmap.width = halfWidth;
    bitmap.height = halfHeight;
    bitmap.pixels.resize(channels * halfWidth * halfHeight);
}

/// Every level below the first. The processor makes them in a few milliseconds, where the software renderer takes a
/// tenth of a second for an atlas, at the first frame that shows it. The levels take the place of the picture, so
/// that they need no memory of their own.
void uploadMipMaps(const Functions& gl, Bitmap& bitmap) {
    const GLenum format = layout(bitmap.format);
    for (GLint index = 1; bitmap.width > 1 || bitmap.height > 1; ++index) {
        halve(bitmap);
        gl.texImage2D(GL_TEXTURE_2D, index, GLint(format), bitmap.width, bitmap.height, 0, format, GL_UNSIGNED_BYTE,
                      bitmap.pixels.data());
    }
}

} // namespace

Texture::Texture(const Functions& gl, Bitmap bitmap, bool mipMaps)
    : gl_(gl),
      width_(bitmap.width),
      height_(bitmap.height),
      format_(bitmap.format),
      mipMaps_(mipMaps && canHaveMipMaps(bitmap)),
      mipMapsStale_(false) {
    checkPixels(bitmap);
    checkFitsCard(gl_, bitmap);
    gl_.genTextures(1, &name_);
    gl_.bindTexture(GL_TEXTURE_2D, name_);
    gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The driver reserves room for mip maps, or does not, by the filter that is set at the upload.
    gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter(Smoothing::Bilinear));
    const GLenum format = layout(format_);
    gl_.texImage2D(GL_TEXTURE_2D, 0, GLint(format), width_, height_, 0, format, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (mipMaps_ && !bitmap.pixels.empty())
        uploadMipMaps(gl_, bitmap);
}

void Texture::update(int x, int y, const Bitmap& bitmap) {
    checkPixels(bitmap);
    if (bitmap.format != format_)
        throw ArgumentError("The update's pixels are not in the texture's format.");
    if (x < 0 || y < 0 || bitmap.width > width_ - x || bitmap.height > height_ - y)
        throw RangeError("The update lies outside the texture.");
    gl_.bindTexture(GL_TEXTURE_2D, name_);
    gl_.texSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, layout(format_), GL_UNSIGNED_BYTE,
                      bitmap.pixels.data());
    mipMapsStale_ = mipMaps_;
}

void Texture::bind(Smoothing smoothing) {
    gl_.bindTexture(GL_TEXTURE_2D, name_);
    // Made again at first use after a change, so that a run of changes makes them once.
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
