#pragma once

#include "scene/Color.hpp"
#include "scene/Texture.hpp"

#include <utility>

namespace scene {

class DisplayObject;
class GlyphCache;

/// Turns display objects into the quads and batches of a frame. Rectangles are given in the space of the object that
/// is being drawn.
class Painter {
public:
    /// Transforms what is drawn for as long as it lives.
    class Transformed {
    public:
        Transformed(Painter& painter, const Matrix& matrix)
            : painter_(painter), outer_(std::exchange(painter.state_.toWindow, matrix.then(painter.toWindow()))) {}
        ~Transformed() { painter_.state_.toWindow = outer_; }
        Transformed(const Transformed&) = delete;
        Transformed& operator=(const Transformed&) = delete;

    private:
        Painter& painter_;
        Matrix outer_;
    };

    Painter(platform::Frame& frame, GlyphCache& glyphs, const Matrix& toWindow);

    /// Draws an object that is placed in the current space.
    void draw(const DisplayObject& object);

    void fill(const Rect& target, Color color);
    /// `source` is a part of the texture, in its units.
    void drawTexture(const Texture& texture, const Rect& source, const Rect& target, Color tint, Smoothing smoothing);
    /// The same for one of several pieces that have to meet without a seam.
    void drawSlice(const Texture& texture, const Rect& source, const Rect& target, Color tint);
    /// Draws pixels of a page under any transformation to window pixels, neither snapped nor feathered.
    void drawPixels(TexturePage& page, const Rect& source, const Rect& target, const Matrix& toWindow, Color tint);

    const Matrix& toWindow() const { return state_.toWindow; }
    bool isClippedAway(const Rect& target) const { return !state_.toWindow.map(target).intersects(state_.clip); }
    /// What of the current space can be seen, as a rectangle around it: an object that repeats a shape far beyond the
    /// window draws only the repeats that fall within.
    Rect visibleArea() const { return state_.toWindow.inverted().map(state_.clip); }
    GlyphCache& glyphs() const { return glyphs_; }

private:
    struct State {
        Matrix toWindow;
        Rect clip;
        double alpha = 1;
        bool smoothMotion = false;
    };

    /// What a quad is filled with. `source` is in the page's pixels.
    struct Paint {
        TexturePage* page = nullptr;
        Rect source;
        Color color = WHITE;
        Smoothing smoothing = Smoothing::Bilinear;
    };

    enum class Fit { Alone, Seamless };
    using Corners = std::array<Point, 4>;

    void drawPart(const Texture& texture, const Rect& source, const Rect& target, Paint paint, Fit fit);
    void drawShape(const Rect& target, const Paint& paint, Fit fit);
    void addFeathered(const Corners& corners, const Paint& paint);
    void addPlain(const Corners& corners, const Paint& paint);
    /// Premultiplied by the opacity and by the share of the pixel that the shape covers.
    using VertexColor = decltype(platform::Vertex::color);
    VertexColor colorOf(const Paint& paint, double coverage) const;
    void addVertex(Point position, Point pagePixel, const Paint& paint, const VertexColor& color);
    void addToBatch(const Paint& paint, bool opaque, int quads);

    platform::Frame& frame_;
    GlyphCache& glyphs_;
    State state_;
};

} // namespace scene
