/*
 * Walks the display tree and writes its shapes as quads into the frame. `draw` folds each object's
 * matrix, opacity and clip into `state_`, lets the object render, and puts the state back. Fills
 * and textures meet in `drawShape`, which snaps upright shapes to whole pixels and feathers turned
 * or smoothly moving ones, unless they are slices. Vertices end up in window pixels, and
 * `addToBatch` has to run before the vertices it counts are added.
 */
#include "scene/Painter.hpp"

#include "platform/Numbers.hpp"
#include "scene/DisplayObject.hpp"

namespace scene {
namespace {

using platform::roundHalfUp;

/// Skipping the blending is worth a draw call of its own from about this many pixels.
constexpr double OPAQUE_BATCH_AREA = 100'000;
/// Anything thinner is a line, and lines of one thickness have to look alike wherever they lie.
constexpr double LINE_PIXELS = 10;

// Runs around the rectangle from its top left corner, so 0 and 2 are opposite, while 1 and 3 are
// the neighbours of 0. The callers rely on this order.
std::array<Point, 4> cornersOf(const Rect& rect, const Matrix& matrix = {}) {
    return {matrix.map(Point{rect.x, rect.y}), matrix.map(Point{rect.right(), rect.y}),
            matrix.map(Point{rect.right(), rect.bottom()}), matrix.map(Point{rect.x, rect.bottom()})};
}

// Rounding both edges of a line would let its thickness vary with its place: 10.3 to 11.6 would
// become 10 to 12, two pixels. Here the length 1.3 rounds to 1 and is centred, giving 10 to 11.
// The order of the edges survives, so a mirrored shape stays mirrored.
std::pair<double, double> snapEdges(double from, double to, bool keepThickness) {
    const double length = std::abs(to - from);
    if (!keepThickness || length >= LINE_PIXELS)
        return {roundHalfUp(from), roundHalfUp(to)};
    const double thickness = std::max(1.0, roundHalfUp(length));
    const double low = roundHalfUp((from + to - thickness) / 2);
    return from < to ? std::pair{low, low + thickness} : std::pair{low + thickness, low};
}

// Rounds the edges and not the size, so rectangles that share an edge still share it in pixels.
platform::PixelRect toPixels(const Rect& rect) {
    const int left = platform::roundToInt(rect.x);
    const int top = platform::roundToInt(rect.y);
    return {left, top, platform::roundToInt(rect.right()) - left, platform::roundToInt(rect.bottom()) - top};
}

} // namespace

Painter::Painter(platform::Frame& frame, GlyphCache& glyphs, const Matrix& toWindow) : frame_(frame), glyphs_(glyphs) {
    const platform::PixelRect& view = frame.viewport;
    state_ = {toWindow, {double(view.x), double(view.y), double(view.width), double(view.height)}};
}

void Painter::draw(const DisplayObject& object) {
    // A zero scale would also leave a matrix without an inverse, which `visibleArea` needs.
    if (!object.visible() || object.alpha() == 0 || object.scaleX() == 0 || object.scaleY() == 0)
        return;
    const State outer = state_;
    state_.toWindow = object.matrix().then(outer.toWindow);
    state_.alpha *= object.alpha();
    // Once set, it holds for everything drawn below this object.
    state_.smoothMotion |= object.smoothMotion();
    // The clip is kept upright in window pixels. Under a rotation it is the rectangle around the
    // turned one, and it can only shrink from parent to child.
    if (object.clipRect())
        state_.clip = outer.clip.intersected(state_.toWindow.map(*object.clipRect()));
    object.render(*this);
    state_ = outer;
}

void Painter::fill(const Rect& target, Color color) {
    drawShape(target, {.color = color}, Fit::Alone);
}

void Painter::drawTexture(const Texture& texture, const Rect& source, const Rect& target, Color tint,
                          Smoothing smoothing) {
    drawPart(texture, source, target, {.color = tint, .smoothing = smoothing}, Fit::Alone);
}

void Painter::drawSlice(const Texture& texture, const Rect& source, const Rect& target, Color tint) {
    drawPart(texture, source, target, {.color = tint}, Fit::Seamless);
}

// The given matrix takes the place of the current one, but the current clip and opacity still
// apply. `source` is in page pixels already.
void Painter::drawPixels(TexturePage& page, const Rect& source, const Rect& target, const Matrix& toWindow,
                         Color tint) {
    if (toWindow.map(target).intersects(state_.clip))
        addPlain(cornersOf(target, toWindow), {&page, source, tint});
}

void Painter::drawPart(const Texture& texture, const Rect& source, const Rect& target, Paint paint, Fit fit) {
    // Of a trimmed texture only the region exists, and it covers just its share of the target.
    const Rect wanted = texture.toPage().map(source);
    paint.page = &texture.page();
    // Suppose `wanted` spans 0 to 100, the region 20 to 80 and the target 0 to 200. The scale is
    // 2, and the part that exists lands on 40 to 160.
    paint.source = wanted.intersected(texture.region());
    if (paint.source.width <= 0 || paint.source.height <= 0)
        return;
    // A `wanted` without width or height has returned above, so neither division is by zero.
    const double scaleX = target.width / wanted.width;
    const double scaleY = target.height / wanted.height;
    const Matrix toTarget{scaleX, 0, 0, scaleY, target.x - wanted.x * scaleX, target.y - wanted.y * scaleY};
    drawShape(toTarget.map(paint.source), paint, fit);
}

void Painter::drawShape(const Rect& target, const Paint& paint, Fit fit) {
    if (target.width == 0 || target.height == 0 || isClippedAway(target))
        return;
    const Corners corners = cornersOf(target, state_.toWindow);
    // Smooth motion is left unsnapped, because whole-pixel steps would make it jerk.
    if (state_.toWindow.isUpright() && !state_.smoothMotion) {
        // Slices round each edge by itself, so neighbours put their common edge on the same pixel.
        // Keeping the thickness could pull them apart.
        const auto [left, right] = snapEdges(corners[0].x, corners[2].x, fit == Fit::Alone);
        const auto [top, bottom] = snapEdges(corners[0].y, corners[2].y, fit == Fit::Alone);
        addPlain({{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, paint);
    } else if (fit == Fit::Seamless) {
        // Fading rims would let the background show through where two slices meet.
        addPlain(corners, paint);
    } else {
        addFeathered(corners, paint);
    }
}

// The quad shrinks by half a pixel and gets a rim, one pixel wide, that fades to nothing.
void Painter::addFeathered(const Corners& corners, const Paint& paint) {
    const Point across = corners[1] - corners[0];
    const Point down = corners[3] - corners[0];
    const Size pixels{across.length(), down.length()};
    // A shape thinner than a pixel fades instead of vanishing: at a quarter of a pixel wide it
    // gets a quarter of the opacity.
    const double coverage = std::min(pixels.width, 1.0) * std::min(pixels.height, 1.0);
    // Half a pixel, as a share of the shape's side, since the corners are worked out on a unit
    // square. For a side of 10 pixels it is 0.05, so the core runs from 0.05 to 0.95.
    const double halfX = 0.5 / pixels.width;
    const double halfY = 0.5 / pixels.height;

    const Rect unit{0, 0, 1, 1};
    // The limit of 0.5 lets the core of a very thin shape collapse to its centre line rather than
    // turn inside out.
    const Rect core = unit.inflated(-std::min(halfX, 0.5), -std::min(halfY, 0.5));
    const Matrix toWindow{across.x, across.y, down.x, down.y, corners[0].x, corners[0].y};
    const Matrix toPage{paint.source.width, 0, 0, paint.source.height, paint.source.x, paint.source.y};
    const Corners inner = cornersOf(core, toWindow);
    const Corners innerSource = cornersOf(core, toPage);
    const Corners outer = cornersOf(unit.inflated(halfX, halfY), toWindow);
    // The rim's outside reuses the edge of the source, so it doesn't sample what lies next to it
    // on the page.
    const Corners outerSource = cornersOf(paint.source);

    // One quad for the core and four for the rim. The rim needs blending, so the batch is not
    // opaque.
    addToBatch(paint, false, 5);
    const VertexColor covered = colorOf(paint, coverage);
    // All zero is fully transparent, as the colours are premultiplied.
    const VertexColor rim{};
    for (int corner = 0; corner < 4; ++corner)
        addVertex(inner[corner], innerSource[corner], paint, covered);
    for (int from = 0; from < 4; ++from) {
        const int to = (from + 1) % 4;
        addVertex(outer[from], outerSource[from], paint, rim);
        addVertex(outer[to], outerSource[to], paint, rim);
        addVertex(inner[to], innerSource[to], paint, covered);
        addVertex(inner[from], innerSource[from], paint, covered);
    }
}

void Painter::addPlain(const Corners& corners, const Paint& paint) {
    const Point diagonal = corners[2] - corners[0];
    const bool solid = state_.alpha == 1 && (!paint.page || paint.page->isOpaque());
    // For an upright quad the product is its area: 400 by 250 pixels just reaches the limit.
    addToBatch(paint, solid && std::abs(diagonal.x * diagonal.y) >= OPAQUE_BATCH_AREA, 1);
    const Corners source = cornersOf(paint.source);
    const VertexColor color = colorOf(paint, 1);
    for (int corner = 0; corner < 4; ++corner)
        addVertex(corners[corner], source[corner], paint, color);
}

// At an opacity of 0.5, 0xFF8000 becomes 128, 64, 0 with alpha 128. Bits above the lowest 24 are
// ignored.
Painter::VertexColor Painter::colorOf(const Paint& paint, double coverage) const {
    const double alpha = state_.alpha * coverage;
    const auto channel = [&](Color value) { return static_cast<std::uint8_t>(roundHalfUp((value & 0xFF) * alpha)); };
    const Color color = paint.color;
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

// Texture coordinates are shares of the page's size, and zero for a plain fill.
void Painter::addVertex(Point position, Point pagePixel, const Paint& paint, const VertexColor& color) {
    frame_.vertices.push_back({float(position.x), float(position.y),
                               paint.page ? float(pagePixel.x / paint.page->width()) : 0,
                               paint.page ? float(pagePixel.y / paint.page->height()) : 0, color});
}

void Painter::addToBatch(const Paint& paint, bool opaque, int quads) {
    const platform::PixelRect clip = toPixels(state_.clip);
    const platform::DrawBatch* last = frame_.batches.empty() ? nullptr : &frame_.batches.back();
    const platform::TextureId texture = paint.page ? paint.page->id() : platform::TextureId::None;
    // Only the last batch can grow; joining an earlier one would change what is drawn on top of
    // what.
    if (!last || last->texture != texture || last->smoothing != paint.smoothing || last->opaque != opaque ||
        last->clip != clip) {
        // The first quad is counted from the vertices so far, which works because every shape adds
        // them in fours.
        frame_.batches.push_back(
            {texture, paint.smoothing, opaque, clip, std::uint32_t(frame_.vertices.size() / 4), 0});
    }
    frame_.batches.back().quadCount += quads;
}

} // namespace scene
