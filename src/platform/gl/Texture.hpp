#pragma once

#include "platform/Gpu.hpp"
#include "platform/gl/Functions.hpp"

#include <optional>

namespace platform::gl {

/// A picture on the graphics card. It ends with its context, or earlier through `destroy()`.
class Texture {
public:
    /// Makes the mip maps in the bitmap's own buffer.
    Texture(const Functions& gl, Bitmap bitmap, bool mipMaps);

    void update(int x, int y, const Bitmap& bitmap);
    void bind(Smoothing smoothing);
    void destroy() { gl_.deleteTextures(1, &name_); }
    PixelFormat format() const { return format_; }

private:
    GLint shrinkFilter(Smoothing smoothing) const;

    const Functions& gl_;
    GLuint name_ = 0;
    int width_;
    int height_;
    PixelFormat format_;
    bool mipMaps_;
    bool mipMapsStale_;
    std::optional<Smoothing> smoothing_;
};

} // namespace platform::gl
