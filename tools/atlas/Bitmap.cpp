#include "Bitmap.hpp"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <stdexcept>

namespace atlas {

namespace {

constexpr int CHANNELS = sizeof(Pixel);
// At 90 and below the encoder halves the colour resolution, which frays flat art.
constexpr int JPEG_QUALITY = 94;

} // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

void Bitmap::save(const std::filesystem::path& file) const {
    const bool written = file.extension() == ".jpg"
                             ? stbi_write_jpg(file.c_str(), width_, height_, CHANNELS, pixels_.data(), JPEG_QUALITY)
                             : stbi_write_png(file.c_str(), width_, height_, CHANNELS, pixels_.data(), 0);
    if (!written) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

} // namespace atlas
