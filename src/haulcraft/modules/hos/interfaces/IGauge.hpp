#pragma once

#include <string>

namespace haulcraft::hos {

/// A titled bar with a text in it.
class IGauge {
public:
    virtual ~IGauge() = default;

    virtual void setTitle(const std::string& title) = 0;
    virtual void setText(const std::string& text) = 0;
    /// The filled share, from 0 to 1.
    virtual void setValue(double value) = 0;
    /// The width.
    virtual void setSize(double size) = 0;
    /// Between the title and the bar.
    virtual void setGap(double gap) = 0;
};

} // namespace haulcraft::hos
