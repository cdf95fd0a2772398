#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

/// Pixels from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// What the bytes of a pixel hold.
enum class PixelFormat {
    /// Four bytes: red, green, blue and alpha, with the colours premultiplied by the alpha.
    Rgba,
    /// One byte: white at that coverage, as text is drawn. A quarter of the memory of the same picture in RGBA.
    Coverage,
};

constexpr int bytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Coverage ? 1 : 4;
}

/// Rows of pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    PixelFormat format = PixelFormat::Rgba;
};

/// A corner of a triangle: window pixels, texture coordinates from the top left, premultiplied RGBA.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::array<std::uint8_t, 4> color{};
};

enum class Smoothing { None, Bilinear, Trilinear };

enum class TextureId : std::uint32_t { None = 0 };

/// A run of quads that goes out in one draw call. Without a texture they are filled with their vertex colours.
struct DrawBatch {
    TextureId texture = TextureId::None;
    Smoothing smoothing = Smoothing::Bilinear;
    /// Whether every pixel is fully opaque, so that blending can be skipped.
    bool opaque = false;
    PixelRect clip;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

/// Everything in one frame. Each quad is four vertices, in order around its outline.
struct Frame {
    /// The part of the window that is cleared to `clearColor` (0xRRGGBB); the rest is black.
    PixelRect viewport;
    std::uint32_t clearColor = 0xFFFFFF;
    std::vector<Vertex> vertices;
    std::vector<DrawBatch> batches;
};

/// The graphics card: textures, and frames of textured quads.
class Gpu {
public:
    /// Needs a current context.
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// Mip maps are made only where the card can do it; otherwise the texture is drawn without them. The bitmap's
    /// buffer is used up in making them.
    TextureId createTexture(Bitmap bitmap, bool mipMaps);
    /// The bitmap has the texture's format.
    void updateTexture(TextureId texture, int x, int y, const Bitmap& bitmap);
    /// Ignores a texture of a lost context.
    void destroyTexture(TextureId texture);
    /// False for every texture that was created before the context was last lost; ids are never reused.
    bool holds(TextureId texture) const;
    int textureCount() const;

    void draw(const Frame& frame, int windowWidth, int windowHeight);
    Bitmap readPixels(int windowWidth, int windowHeight);
    /// Returns once every pixel of what was drawn is in place, as a timer of the drawing needs.
    void finish();

    /// Whether the driver has reset the context.
    bool contextLost() const;
    /// Starts over in a new current context, forgetting all that the lost one held.
    void restore();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
