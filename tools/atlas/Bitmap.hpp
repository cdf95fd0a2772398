#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace atlas {

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

/// A picture in memory, transparent when made.
class Bitmap {
public:
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    /// Writes a JPEG if the file's name ends in ".jpg", otherwise a PNG.
    void save(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

} // namespace atlas
