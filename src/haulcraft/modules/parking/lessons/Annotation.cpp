/*
 * Checks a note's text and times once, on construction, and turns its seconds into replay frames
 * on request.
 */
#include "haulcraft/modules/parking/lessons/Annotation.hpp"

#include "platform/Errors.hpp"
#include "platform/MainLoop.hpp"
#include "platform/Numbers.hpp"

#include <cmath>

namespace haulcraft::parking {
namespace {

int framesIn(double seconds) {
    return platform::toInt(std::floor(seconds * platform::STEPS_PER_SECOND));
}

} // namespace

Annotation::Annotation(double startSeconds, double durationSeconds, std::string text,
                       std::optional<scene::Point> position)
    : start_(startSeconds),
      duration_(std::isnan(durationSeconds) ? 0 : durationSeconds),
      text_(std::move(text)),
      position_(position) {
    if (text_.empty())
        throw platform::ArgumentError("Annotation text is required!");
    // Written as a negation so that a start that is not a number, for which every comparison is
    // false, is refused as well.
    if (!(start_ >= 0))
        throw platform::RangeError("Annotation start must be a non-negative number!");
}

int Annotation::getStartInFrames() const {
    return framesIn(start_);
}

int Annotation::getEndInFrames() const {
    // Start and duration are added before rounding down, so two fractions of a frame can make up a
    // whole one.
    return pausesReplay() ? -1 : framesIn(start_ + duration_);
}

} // namespace haulcraft::parking
