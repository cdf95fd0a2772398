#pragma once

#include "scene/Geometry.hpp"

#include <optional>

namespace toolkit {

/// The scroll position of some content as it is dragged, coasts after a throw or glides to a target. It always stays
/// between zero and its maximum.
class ScrollMotion {
public:
    scene::Point position() const { return position_; }
    /// Where a glide is heading, or the position.
    scene::Point destination() const { return glide_ ? clamped(glide_->to) : position_; }
    scene::Point maximum() const { return maximum_; }
    void setMaximum(scene::Point maximum);

    bool isMoving() const { return dragging_ || isCoasting() || glide_; }
    bool isCoasting() const { return !dragging_ && velocity_ != scene::Point{}; }
    bool isDragging() const { return dragging_; }

    void jumpTo(scene::Point position);
    void glideTo(scene::Point position, double seconds);
    void dragBy(scene::Point movement);
    /// Ends the drag; the content coasts on at the speed that it had.
    void release() { dragging_ = false; }

    void advance(double seconds);

private:
    struct Glide {
        scene::Point from;
        scene::Point to;
        double seconds;
        double elapsed = 0;
    };

    scene::Point clamped(scene::Point position) const;
    void coast(double seconds);

    scene::Point position_;
    scene::Point maximum_;
    /// Units per second.
    scene::Point velocity_;
    scene::Point lastFramePosition_;
    std::optional<Glide> glide_;
    bool dragging_ = false;
};

} // namespace toolkit
