/*
 * Shows a value as the horizontal scale of a bar under a label, and throws for ranges and values
 * that do not fit.
 */
#include "quillon/ui/Meter.hpp"

#include "platform/Errors.hpp"
#include "platform/Numbers.hpp"

#include <fmt/core.h>

namespace quillon {

Meter::Meter(const std::string& label, double rangeStart, double rangeEnd, scene::Color barColor,
             scene::Color labelColor, double barWidth, double barHeight, double fontSize)
    : label_(addNew<scene::TextField>(label, scene::TextFormat{"Century Gothic", fontSize, labelColor})),
      bar_(addNew<scene::Quad>(barWidth, barHeight, barColor)),
      rangeStart_(rangeStart) {
    // Uses the setter so that an empty range throws here too; its check needs rangeStart_, which
    // the initialiser list has already set.
    setRangeEnd(rangeEnd);
    bar_->setY(label_->height());
    setTouchable(false);
}

void Meter::setRangeStart(double start) {
    // To move a range of 0 to 100 up to 200 to 300, set the end first: a start of 200 is refused
    // while the end is 100.
    if (start >= rangeEnd_)
        throw platform::ArgumentError("Error M1: RangeStart must be less than RangeEnd");
    rangeStart_ = start;
}

void Meter::setRangeEnd(double end) {
    if (end <= rangeStart_)
        throw platform::ArgumentError("Error M2: RangeEnd must be greater than RangeStart");
    rangeEnd_ = end;
}

void Meter::setValue(double value) {
    using platform::numberText;
    if (value > rangeEnd_ || (value < rangeStart_ && !allowNegativeScale))
        throw platform::ArgumentError(fmt::format("Error M3: Value {} is outside the range of {} to {}",
                                                  numberText(value), numberText(rangeStart_), numberText(rangeEnd_)));
    value_ = value;
    // In a range of 0 to 100, 25 gives a scale of 0.25 and, where allowed, -50 gives -0.5.
    bar_->setScaleX((value - rangeStart_) / (rangeEnd_ - rangeStart_));
}

void Meter::setFont(std::string font) {
    scene::TextFormat format = label_->format();
    format.font = std::move(font);
    label_->setFormat(format);
}

} // namespace quillon
