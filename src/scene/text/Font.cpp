/*
 * Shapes text with HarfBuzz and rasterises glyphs with FreeType, both reading the same font file.
 * `shape` yields glyph indices and places in ems, so its result holds for every size; `rasterize`
 * takes such an index with a pixel size and returns coverage. Font units are turned into ems by
 * `Faces::toEms`. Neither library copies the file, so its bytes must outlive the font.
 */
#include "scene/text/Font.hpp"

#include "platform/Errors.hpp"
#include "platform/Numbers.hpp"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace scene {
namespace {

// FreeType measures outlines in 1/64 pixel and takes matrix entries as 16.16 fixed-point numbers.
constexpr double SUBPIXELS = 64;
constexpr double FIXED_ONE = 65536;

} // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;

    // Also runs when the constructor throws halfway, with members still null. Closing the library
    // frees the face opened from it.
    ~Faces() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    double toEms(double fontUnits) const { return fontUnits / outlines->units_per_EM; }
};

Font::Font(std::span<const std::uint8_t> file) : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) != 0 ||
        FT_New_Memory_Face(faces_->library, file.data(), FT_Long(file.size()), 0, &faces_->outlines) != 0)
        throw platform::FatalError("A font is damaged.");

    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(file.data()), unsigned(file.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // The font holds a reference to the face and the face one to the blob, so dropping ours leaves
    // the font as their owner.
    faces_->shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Defined here because `Faces` is complete only in this file, and the `unique_ptr` needs that to
// delete it.
Font::~Font() = default;

double Font::lineSpacing() const {
    return faces_->toEms(faces_->outlines->height);
}

double Font::capHeight() const {
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    // Without an H in the font the index is 0, and the missing-glyph shape is measured instead.
    hb_font_get_nominal_glyph(faces_->shaper, 'H', &glyph);
    hb_font_get_glyph_extents(faces_->shaper, glyph, &extents);
    return faces_->toEms(extents.y_bearing);
}

std::vector<Font::ShapedGlyph> Font::shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // Clusters count code points, so each glyph's cluster is an index into `text`.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0, -1);
    // Must precede the guess, which fills in only what is unset and could otherwise choose right
    // to left.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // A caret has to fit between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(faces_->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // HarfBuzz counts y upwards and the stage downwards, hence the minus: an offset of 200 in
        // a 1000-unit em becomes -0.2.
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          faces_->toEms(places[i].x_advance),
                          {faces_->toEms(places[i].x_offset), -faces_->toEms(places[i].y_offset)}});
    }
    return glyphs;
}

Font::Raster Font::rasterize(std::uint32_t glyph, Size pixelsPerEm, double shift) const {
    // Loads the outline in font units, so that the matrix below can scale width and height
    // separately.
    if (FT_Load_Glyph(faces_->outlines, glyph, FT_LOAD_NO_SCALE) != 0)
        return {};
    FT_GlyphSlot slot = faces_->outlines->glyph;
    const auto factor = [&](double pixels) {
        // At 20 pixels per em and 1000 units per em, a unit is 0.02 pixels or 1.28 subpixels,
        // stored as 83886.
        return platform::roundToInt(faces_->toEms(pixels) * SUBPIXELS * FIXED_ONE);
    };
    const FT_Matrix scale{factor(pixelsPerEm.width), 0, 0, factor(pixelsPerEm.height)};
    FT_Outline_Transform(&slot->outline, &scale);
    // Comes after scaling, since `shift` is in pixels: 0.25 moves the outline by 16 subpixels.
    FT_Outline_Translate(&slot->outline, platform::roundToInt(shift * SUBPIXELS), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    // `bitmap_top` counts upwards from the baseline, so it is negated for the downward y axis.
    Raster raster{slot->bitmap_left, -slot->bitmap_top, int(bitmap.width), int(bitmap.rows)};
    for (std::ptrdiff_t row = 0; row < raster.height; ++row) {
        // Rows lie `pitch` bytes apart, which need not equal the width; the copy packs them
        // without gaps. The slot is reused by the next glyph, so the pixels cannot stay there.
        const std::uint8_t* pixels = bitmap.buffer + row * bitmap.pitch;
        raster.coverage.insert(raster.coverage.end(), pixels, pixels + raster.width);
    }
    return raster;
}

} // namespace scene
