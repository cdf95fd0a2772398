#pragma once

#include "scene/Geometry.hpp"

#include <optional>
#include <string>

namespace haulcraft::parking {

/// One note of a lesson: a text that comes up at its time, pointing at a spot of the lot or at the tractor. A timed
/// note closes by itself; one without a duration pauses the replay until the user closes it.
class Annotation {
public:
    /// Throws `ArgumentError` for an empty text and `RangeError` for a start that is negative or not a number. A
    /// duration that is not a number counts as 0.
    Annotation(double startSeconds, double durationSeconds, std::string text, std::optional<scene::Point> position);

    double start() const { return start_; }
    double duration() const { return duration_; }
    const std::string& text() const { return text_; }
    /// In feet, from the lot's left edge and the top wall's lower edge; none points at the tractor.
    const std::optional<scene::Point>& position() const { return position_; }

    bool pausesReplay() const { return duration_ <= 0; }
    /// The replay frame at which the note comes up.
    int getStartInFrames() const;
    /// The frame at which a timed note closes; -1 for a pausing one.
    int getEndInFrames() const;

private:
    double start_;
    double duration_;
    std::string text_;
    std::optional<scene::Point> position_;
};

} // namespace haulcraft::parking
