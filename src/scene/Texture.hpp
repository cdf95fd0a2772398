#pragma once

#include "scene/Geometry.hpp"
#include "scene/TexturePage.hpp"

#include <optional>

namespace scene {

using platform::Smoothing;

/// A region of a texture page, measured in stage units.
class Texture {
public:
    /// The whole page.
    explicit Texture(const std::shared_ptr<TexturePage>& page, double pixelsPerUnit = 1)
        : Texture(page, {0, 0, double(page->width()), double(page->height())}, pixelsPerUnit) {}

    /// `frame` is the picture before its transparent margins were trimmed off, relative to the region.
    Texture(std::shared_ptr<TexturePage> page, const Rect& region, double pixelsPerUnit,
            const std::optional<Rect>& frame = {})
        : page_(std::move(page)),
          region_(region),
          frame_(frame.value_or(Rect{0, 0, region.width, region.height})),
          pixelsPerUnit_(pixelsPerUnit) {}

    /// The untrimmed size.
    double width() const { return frame_.width / pixelsPerUnit_; }
    double height() const { return frame_.height / pixelsPerUnit_; }

    /// The middle that stretches, in every image that shows the texture.
    const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
    void setScale9Grid(const Rect& grid) { scale9Grid_ = grid; }

    TexturePage& page() const { return *page_; }
    /// The pixels of the page that belong to the texture.
    const Rect& region() const { return region_; }
    /// From the texture's units to the page's pixels.
    Matrix toPage() const { return {pixelsPerUnit_, 0, 0, pixelsPerUnit_, region_.x + frame_.x, region_.y + frame_.y}; }

private:
    std::shared_ptr<TexturePage> page_;
    Rect region_;
    Rect frame_;
    double pixelsPerUnit_;
    std::optional<Rect> scale9Grid_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The bytes of a PNG or JPEG file that is compiled into the program.
using EmbeddedPicture = std::span<const std::uint8_t>;

/// Decoded at once, without mip maps.
std::shared_ptr<TexturePage> embeddedPage(EmbeddedPicture picture);
TexturePtr embeddedTexture(EmbeddedPicture picture);

} // namespace scene
