#pragma once

#include "platform/Gpu.hpp"

#include <functional>
#include <string_view>

namespace scene {

/// Decodes a PNG or JPEG file. Throws `FatalError` with the name when it is neither.
platform::Bitmap decodePicture(std::span<const std::uint8_t> bytes, std::string_view name);

/// A picture on the graphics card, which textures are cut from. No copy stays in main memory: after a lost graphics
/// context the page asks its restore handler for the picture again.
class TexturePage {
public:
    using RestoreHandler = std::function<platform::Bitmap()>;

    TexturePage(platform::Bitmap bitmap, bool mipMaps, RestoreHandler onRestore);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isOpaque() const { return opaque_; }

    platform::TextureId id();

private:
    int width_;
    int height_;
    bool mipMaps_;
    bool opaque_;
    RestoreHandler onRestore_;
    std::weak_ptr<platform::Gpu> gpu_;
    platform::TextureId id_;
};

} // namespace scene
