#pragma once

namespace quillon {

/// Shows how much of a job is done, from 0 to 1.
class IProgressIndicator {
public:
    virtual ~IProgressIndicator() = default;

    virtual double progress() const = 0;
    virtual void setProgress(double share) = 0;
};

} // namespace quillon
