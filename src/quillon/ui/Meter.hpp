#pragma once

#include "quillon/ui/UIComponent.hpp"
#include "scene/TextField.hpp"

namespace quillon {

/// A label over a bar whose length shows a value within a range.
class Meter : public UIComponent {
public:
    explicit Meter(const std::string& label, double rangeStart = 0, double rangeEnd = 100,
                   scene::Color barColor = scene::BLACK, scene::Color labelColor = scene::BLACK, double barWidth = 500,
                   double barHeight = 60, double fontSize = 36);

    /// The setters throw `ArgumentError` for an empty range and for a value outside the range.
    double rangeStart() const { return rangeStart_; }
    void setRangeStart(double start);
    double rangeEnd() const { return rangeEnd_; }
    void setRangeEnd(double end);
    double value() const { return value_; }
    void setValue(double value);

    void setFont(std::string font);

    /// Lets a value below the range turn the bar around.
    bool allowNegativeScale = false;

private:
    std::shared_ptr<scene::TextField> label_;
    std::shared_ptr<scene::Quad> bar_;
    double rangeStart_;
    double rangeEnd_ = 0;
    double value_ = 0;
};

} // namespace quillon
