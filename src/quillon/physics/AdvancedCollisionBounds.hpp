#pragma once

#include "quillon/physics/EdgeCrossing.hpp"
#include "scene/Sprite.hpp"

namespace quillon {

/// The outline by which a display object collides. It is added to that object, its carrier, at the carrier's origin.
class AdvancedCollisionBounds : public scene::Sprite {
public:
    /// A disabled polygon never collides.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void clear();
    void addPointAt(double x, double y);
    /// Appends a point relative to the last one, or to the origin.
    void addPoint(double xChange, double yChange);
    /// Replaces the points by the corners of a rectangle, clockwise from the top left.
    void setRectangle(const scene::Rect& rect);

    /// In the carrier's space.
    const std::vector<scene::Point>& points() const { return points_; }
    int numLines() const;

    /// Brings the vertices up to date if the carrier has moved. Turning or scaling it in place needs `forceUpdate`.
    void update(bool forceUpdate = false);

    /// The first point at which the two outlines cross. A polygon wholly inside the other does not collide.
    std::optional<scene::Point> checkCollision(AdvancedCollisionBounds& target);
    /// Whether the box around the target lies within the box around this polygon, in whole units.
    bool checkContains(AdvancedCollisionBounds& target);

protected:
    /// From the polygon's own space to the one in which polygons are compared: the stage's.
    virtual scene::Matrix toTestSpace() const;

    void onDispose() override;

private:
    bool canCollide() const { return enabled_ && parent() && parent()->visible(); }
    Edge edge(int index) const { return {vertices_[index], vertices_[(index + 1) % vertices_.size()]}; }
    scene::Rect wholeUnitBox() const;

    std::vector<scene::Point> points_;
    std::vector<scene::Point> vertices_;
    scene::Rect carrierBox_;
    scene::Point lastPosition_;
    bool enabled_ = true;
};

} // namespace quillon
