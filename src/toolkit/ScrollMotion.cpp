/*
 * Moves a position by drag, glide or coasting, of which advance applies one per frame, in that
 * order of precedence. jumpTo clears the speed and the glide; glideTo and the start of a drag go
 * through it, so that no old motion carries on under a new one.
 */
#include "toolkit/ScrollMotion.hpp"

namespace toolkit {
namespace {

/// The share of its speed that coasting content keeps after one second.
constexpr double FRICTION = 0.05;
/// Units per second below which it stops.
constexpr double RESTING_SPEED = 20;
/// How much the latest frame counts in the speed of a drag.
constexpr double SPEED_SMOOTHING = 0.5;

} // namespace

void ScrollMotion::setMaximum(scene::Point maximum) {
    maximum_ = {std::max(0.0, maximum.x), std::max(0.0, maximum.y)};
    position_ = clamped(position_);
}

void ScrollMotion::jumpTo(scene::Point position) {
    position_ = clamped(position);
    velocity_ = {};
    glide_.reset();
}

void ScrollMotion::glideTo(scene::Point position, double seconds) {
    jumpTo(seconds > 0 ? position_ : position);
    if (seconds > 0)
        glide_ = Glide{position_, position, seconds};
}

void ScrollMotion::dragBy(scene::Point movement) {
    if (!dragging_) {
        jumpTo(position_);
        lastFramePosition_ = position_;
    }
    dragging_ = true;
    position_ = clamped(position_ - movement);
}

void ScrollMotion::advance(double seconds) {
    if (dragging_) {
        const scene::Point speed = (position_ - lastFramePosition_) * (1 / seconds);
        // A steady 400 from rest reads as 200, 300, 350. A finger held still halves the speed each
        // frame, so a late release hardly throws.
        velocity_ = velocity_ + (speed - velocity_) * SPEED_SMOOTHING;
        lastFramePosition_ = position_;
    } else if (glide_) {
        glide_->elapsed += seconds;
        // The cube slows the glide towards its end: halfway in time 0.125 of the way is left, so
        // one from 0 to 80 stands at 70.
        const double remaining = std::pow(std::max(0.0, 1 - glide_->elapsed / glide_->seconds), 3);
        position_ = clamped(destination() + (glide_->from - destination()) * remaining);
        if (remaining == 0)
            glide_.reset();
    } else {
        coast(seconds);
    }
}

void ScrollMotion::coast(double seconds) {
    const scene::Point before = position_;
    position_ = clamped(position_ + velocity_ * seconds);
    // Taken from the distance really moved, so that an edge ends the speed along its axis; 1000
    // units per second become 50 after a second.
    velocity_ = (position_ - before) * (std::pow(FRICTION, seconds) / seconds);
    if (velocity_.length() < RESTING_SPEED)
        velocity_ = {};
}

scene::Point ScrollMotion::clamped(scene::Point position) const {
    return {std::clamp(position.x, 0.0, maximum_.x), std::clamp(position.y, 0.0, maximum_.y)};
}

} // namespace toolkit
