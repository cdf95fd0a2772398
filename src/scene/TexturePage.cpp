/*
 * Decodes pictures into premultiplied RGBA and keeps them on the graphics card as pages. A page
 * hands its bitmap to the GPU when it is constructed and keeps only the size, the opacity and the
 * restore handler. `id()` is where a lost texture is noticed and uploaded again, so users should
 * ask for the id anew rather than store it.
 */
#include "scene/TexturePage.hpp"

#include "platform/Errors.hpp"
#include "scene/Engine.hpp"

#include <fmt/core.h>
#include <stb_image.h>

namespace scene {
namespace {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;

void premultiply(platform::Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += CHANNELS) {
        const unsigned alpha = pixel[ALPHA];
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 =
        // 100. Opaque pixels would not change, so they are skipped.
        for (int channel = 0; alpha != 255 && channel < ALPHA; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

bool allOpaque(const platform::Bitmap& bitmap) {
    const int step = platform::bytesPerPixel(bitmap.format);
    // A coverage bitmap has a single channel, which itself serves as alpha.
    const int alpha = bitmap.format == platform::PixelFormat::Coverage ? 0 : ALPHA;
    const std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (const std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += step) {
        if (pixel[alpha] != 255)
            return false;
    }
    return true;
}

} // namespace

platform::Bitmap decodePicture(std::span<const std::uint8_t> bytes, std::string_view name) {
    platform::Bitmap bitmap;
    int channelsInFile = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(bytes.data(), int(bytes.size()),
                                                                                 &bitmap.width, &bitmap.height,
                                                                                 &channelsInFile, CHANNELS),
                                                           stbi_image_free);
    if (!pixels)
        throw platform::FatalError(fmt::format("The picture \"{}\" is damaged.", name));
    // The cast comes first so that the product is computed in `std::size_t` and not in `int`.
    bitmap.pixels.assign(pixels.get(), pixels.get() + std::size_t(bitmap.width) * bitmap.height * CHANNELS);
    // The pixels have four channels by now, but the file's own count tells whether it had alpha: 2
    // is grey with alpha, 4 is RGB with alpha.
    if (channelsInFile % 2 == 0)
        premultiply(bitmap);
    return bitmap;
}

// Members are initialised in the order of their declaration: `opaque_` must come before `id_`,
// which moves the bitmap away, and so must `gpu_`, which has to be alive here.
TexturePage::TexturePage(platform::Bitmap bitmap, bool mipMaps, RestoreHandler onRestore)
    : width_(bitmap.width),
      height_(bitmap.height),
      mipMaps_(mipMaps),
      opaque_(allOpaque(bitmap)),
      onRestore_(std::move(onRestore)),
      gpu_(Engine::instance().gpu()),
      id_(gpu_.lock()->createTexture(std::move(bitmap), mipMaps)) {}

// The page may outlive the GPU, and then there is nothing to destroy.
TexturePage::~TexturePage() {
    if (const auto gpu = gpu_.lock())
        gpu->destroyTexture(id_);
}

// Size and opacity are not computed again, so the restore handler must return the same picture as
// before.
platform::TextureId TexturePage::id() {
    if (const auto gpu = gpu_.lock(); gpu && !gpu->holds(id_))
        id_ = gpu->createTexture(onRestore_(), mipMaps_);
    return id_;
}

} // namespace scene
