/*
 * Reads an SVG's size and density from its root element and rasterizes the file through librsvg
 * and cairo into a straight-alpha bitmap. The constructor parses with pugixml just to check and
 * keep the root's numbers; `render` opens the file again and has librsvg parse it, so a drawing
 * can be constructed and still fail to render. Both report failures through `fail`, which puts the
 * file's path before the reason.
 */
#include "Drawing.hpp"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace atlas {

namespace {

constexpr double DEFAULT_DENSITY = 2;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Cairo keeps premultiplied ARGB in one native word.
Pixel toStraightAlpha(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // A fully transparent pixel has no colour to recover, and the division below would be by zero.
    if (alpha == 0) {
        return {};
    }
    // Adding half of alpha rounds to the nearest value: a stored 64 at alpha 128 gives (64 * 255 +
    // 64) / 128 = 128.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap toBitmap(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // The stride counts bytes and may exceed four per pixel, so `row` stays a byte pointer until a
    // pixel is read.
    for (int y = 0; y < bitmap.height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < bitmap.width(); ++x) {
            bitmap.at(x, y) = toStraightAlpha(reinterpret_cast<const std::uint32_t*>(row)[x]);
        }
    }
    return bitmap;
}

} // namespace

Drawing::Drawing(std::filesystem::path file) : file_(std::move(file)), includeFolder_(file_.parent_path()) {
    pugi::xml_document document;
    if (const auto result = document.load_file(file_.c_str()); !result) {
        fail(result.description());
    }
    const pugi::xml_node root = document.child("svg");
    width_ = root.attribute("width").as_double();
    height_ = root.attribute("height").as_double();
    density_ = root.attribute("data-density").as_double(DEFAULT_DENSITY);
    // A missing width or height reads as 0 and is refused here too.
    if (width_ <= 0 || height_ <= 0 || density_ <= 0 || !root.attribute("viewBox")) {
        fail("the root needs a viewBox and a positive width, height and density");
    }
}

Bitmap Drawing::render(double pixelsPerUnit) const {
    const int width = wholePixels(width_ * pixelsPerUnit);
    const int height = wholePixels(height_ * pixelsPerUnit);

    // librsvg follows no link out of a document's own folder, so the document poses as a file of the include folder.
    g_autoptr(GError) error = nullptr;
    g_autoptr(GFile) source = g_file_new_for_path(file_.c_str());
    g_autoptr(GFile) base = g_file_new_for_path((includeFolder_ / file_.filename()).c_str());
    g_autoptr(GFileInputStream) stream = g_file_read(source, nullptr, &error);
    if (!stream) {
        fail(error->message);
    }
    const Handle handle(
        rsvg_handle_new_from_stream_sync(G_INPUT_STREAM(stream), base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
        g_object_unref);
    if (!handle) {
        fail(error->message);
    }

    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    // The viewport spans the whole surface, so the drawing is scaled to the computed pixel size by
    // way of its viewBox.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        fail(error->message);
    }
    return toBitmap(surface.get());
}

int Drawing::wholePixels(double pixels) const {
    // The tolerance absorbs floating-point error only: 33 units at 0.5 pixels each come to 16.5
    // and are refused.
    if (std::abs(pixels - std::round(pixels)) > 1e-6) {
        fail(fmt::format("a side comes to {} pixels, which is not a whole number", pixels));
    }
    return static_cast<int>(std::lround(pixels));
}

void Drawing::fail(const std::string& reason) const {
    throw std::runtime_error(fmt::format("{}: {}", file_.string(), reason));
}

} // namespace atlas
