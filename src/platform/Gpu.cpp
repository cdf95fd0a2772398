/*
 * Draws frames of quads through OpenGL and keeps the textures they use. All that belongs to a
 * context sits in one `State`, so recovering from a lost context means building a new one. A frame
 * sets the window size, clears, uploads all its vertices and then draws its batches in order;
 * clipping depends on that size and batches on those vertices. Textures are known outside only by
 * id, and each use looks the id up again, so one that is gone is passed over.
 */
#include "platform/Gpu.hpp"

#include "platform/gl/Functions.hpp"
#include "platform/gl/Program.hpp"
#include "platform/gl/QuadBuffer.hpp"
#include "platform/gl/Texture.hpp"

#include <algorithm>
#include <unordered_map>

namespace platform {
namespace {

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::ptrdiff_t BYTES_PER_PIXEL = 4;

/// Counts across contexts and windows, so that a stale id never names another texture.
TextureId nextTextureId() {
    // Counting up before use makes 1 the first id, as 0 is `TextureId::None`.
    static std::uint32_t last = 0;
    return TextureId{++last};
}

// Swaps each row of the upper half with its mirror image. With five rows, 0 and 1 change places
// with 4 and 3, and row 2 stays. It expects four bytes per pixel.
void flipRows(Bitmap& bitmap) {
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * (bitmap.width * BYTES_PER_PIXEL); };
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

} // namespace

/// All that lives in one context. Nothing here frees its GL objects: they go with the context, which may be lost.
struct Gpu::State {
    // Has to be declared first: members are built in this order, and the programs and the quad
    // buffer take it in their constructors.
    gl::Functions gl;
    gl::Program colorProgram{gl, gl::Program::Fill::Color};
    gl::Program textureProgram{gl, gl::Program::Fill::Texture};
    gl::Program coverageProgram{gl, gl::Program::Fill::Coverage};
    gl::QuadBuffer quads{gl};
    std::unordered_map<TextureId, gl::Texture> textures;
    PixelRect window;

    State() {
        gl.disable(GL_DITHER);
        gl.enable(GL_SCISSOR_TEST);
        // Colours are already multiplied by their alpha, so the source is added at full weight. A
        // source factor of alpha would darken soft edges.
        gl.blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Rows of one byte per pixel are as long as they are wide.
        gl.pixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }

    gl::Texture* find(TextureId id) {
        const auto found = textures.find(id);
        return found == textures.end() ? nullptr : &found->second;
    }

    void setWindowSize(int width, int height) {
        window = {0, 0, width, height};
        gl.viewport(0, 0, width, height);
        for (const gl::Program* program : {&colorProgram, &textureProgram, &coverageProgram})
            program->setWindowSize(width, height);
    }

    void clip(const PixelRect& area) const {
        // OpenGL counts from the bottom of the window. In a window 600 high, an area at y 10 with
        // height 100 starts at 600 - 10 - 100 = 490. Negative sizes become 0, an empty area, since
        // OpenGL rejects them and would keep the previous clip.
        gl.scissor(area.x, window.height - area.y - area.height, std::max(area.width, 0), std::max(area.height, 0));
    }

    void clear(const PixelRect& area, std::uint32_t color) const {
        // Picks one byte of 0xRRGGBB: for 0xFF8000 a shift of 16 gives 255 and so 1.0, and a shift
        // of 8 gives 128, about 0.5.
        const auto channel = [&](int shift) { return static_cast<float>((color >> shift) & 0xFF) / 255; };
        // Clearing obeys the scissor, which is what limits it to the area.
        clip(area);
        gl.clearColor(channel(16), channel(8), channel(0), 1);
        gl.clear(GL_COLOR_BUFFER_BIT);
    }

    /// False when the batch's texture is gone.
    bool selectFill(const DrawBatch& batch) {
        if (batch.texture == TextureId::None) {
            colorProgram.use();
            return true;
        }
        gl::Texture* texture = find(batch.texture);
        if (!texture)
            return false;
        texture->bind(batch.smoothing);
        (texture->format() == PixelFormat::Coverage ? coverageProgram : textureProgram).use();
        return true;
    }

    void draw(const DrawBatch& batch) {
        if (!selectFill(batch))
            return;
        (batch.opaque ? gl.disable : gl.enable)(GL_BLEND);
        clip(batch.clip);
        quads.draw(batch.firstQuad, batch.quadCount);
    }
};

Gpu::Gpu() : state_(std::make_unique<State>()) {}

Gpu::~Gpu() = default;

TextureId Gpu::createTexture(Bitmap bitmap, bool mipMaps) {
    gl::Texture texture(state_->gl, std::move(bitmap), mipMaps);
    return state_->textures.emplace(nextTextureId(), texture).first->first;
}

void Gpu::updateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) {
    if (gl::Texture* found = state_->find(texture))
        found->update(x, y, bitmap);
}

void Gpu::destroyTexture(TextureId texture) {
    // An unknown id gives an empty node, and nothing happens.
    if (auto node = state_->textures.extract(texture))
        node.mapped().destroy();
}

bool Gpu::holds(TextureId texture) const {
    return state_->textures.contains(texture);
}

int Gpu::textureCount() const {
    return static_cast<int>(state_->textures.size());
}

void Gpu::draw(const Frame& frame, int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0)
        return;
    state_->setWindowSize(windowWidth, windowHeight);
    // A viewport that fills the window would cover the black completely, so that clear is saved.
    if (frame.viewport != state_->window)
        state_->clear(state_->window, BLACK);
    state_->clear(frame.viewport, frame.clearColor);
    state_->quads.upload(frame.vertices);
    for (const DrawBatch& batch : frame.batches)
        state_->draw(batch);
}

Bitmap Gpu::readPixels(int windowWidth, int windowHeight) {
    Bitmap bitmap{windowWidth, windowHeight};
    bitmap.pixels.resize(static_cast<std::size_t>(BYTES_PER_PIXEL * windowWidth * windowHeight));
    // OpenGL delivers the bottom row first, hence the flip. At four bytes per pixel, rows need no
    // padding under the default alignment.
    state_->gl.readPixels(0, 0, windowWidth, windowHeight, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    flipRows(bitmap);
    return bitmap;
}

void Gpu::finish() {
    state_->gl.finish();
}

bool Gpu::contextLost() const {
    return state_->gl.contextLost();
}

void Gpu::restore() {
    // The new state is complete before the old one goes. Its texture table starts empty, while the
    // id count lives outside it and runs on.
    state_ = std::make_unique<State>();
}

} // namespace platform
