#pragma once

#include "quillon/util/InstanceCounter.hpp"
#include "scene/DisplayObject.hpp"

#include <utility>

namespace haulcraft::parking {

/// Black ticks along a wall, for judging distances. There are hundreds, so they are drawn and not kept as objects.
class TickMarks final : public scene::DisplayObject {
public:
    /// The wall has the same parent.
    explicit TickMarks(const scene::DisplayObject& wall);

    /// Covers the wall as it now stands with ticks that far apart.
    void update(double distance);
    /// Covers the wall again, with the ticks as far apart as before, after it was moved or stretched.
    void refit() { update(distance_); }

    int numTicks() const { return numTicks_; }
    scene::Rect tick(int index) const;
    /// The first tick and the one past the last that can lie within an area of this object's space.
    std::pair<int, int> visibleTicks(const scene::Rect& area) const;

    scene::Rect boundsUnder(const scene::Matrix& matrix) const override;
    void render(scene::Painter& painter) const override;

private:
    /// A position counted in ticks, made whole upwards and kept between `lowest` and the number of ticks.
    int tickIndex(double position, int lowest) const;
    void onDispose() override;

    const scene::DisplayObject& wall_;
    scene::Rect firstTick_;
    scene::Point step_;
    double distance_ = 1;
    int numTicks_ = 0;
    quillon::InstanceCounter<TickMarks> counter_;
};

} // namespace haulcraft::parking
