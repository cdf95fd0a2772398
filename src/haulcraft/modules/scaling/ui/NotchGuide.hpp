#pragma once

#include "haulcraft/modules/scaling/ScalingConstants.hpp"
#include "scene/Image.hpp"
#include "scene/Sprite.hpp"

namespace haulcraft::scaling {

/// A row of notches with the current one filled and an arrow over the starting one. It is placed by its centre.
class NotchGuide final : public scene::Sprite {
public:
    /// The middle notch is both the current and the starting one.
    explicit NotchGuide(int numNotches = ScalingConstants::NUM_TRAILER_WHEEL_NOTCHES);

    int notchIndex() const { return notchIndex_; }
    /// Limited to the notches that there are.
    void setNotchIndex(int index);
    void setStartingIndex(int index);

private:
    void addBars(double notchHeight);
    void addArrow(double notchHeight);

    int numNotches_;
    int notchIndex_ = 0;
    double spacing_ = 0;
    std::shared_ptr<scene::Image> filledNotch_;
    std::shared_ptr<scene::Image> arrow_;
};

} // namespace haulcraft::scaling
