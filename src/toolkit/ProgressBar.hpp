#pragma once

#include "toolkit/RangeControl.hpp"

namespace toolkit {

/// A horizontal bar that is filled from the left as far as its value goes, from 0 to 1 at first.
class ProgressBar : public RangeControl {
public:
    /// Lies beneath all other children.
    const DisplayObjectPtr& fill() const { return fill_.value; }
    void setFill(const DisplayObjectPtr& fill);

    std::type_index styleClass() const override { return typeid(ProgressBar); }

protected:
    scene::Size measureContent(double) override { return {0, fillHeight_}; }
    void layOut(const scene::Rect& inner) override;

private:
    Styled<DisplayObjectPtr> fill_;
    double fillHeight_ = 0;
};

} // namespace toolkit
