#include "haulcraft/modules/parking/obstacles/TickMarks.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "platform/Numbers.hpp"
#include "scene/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace haulcraft::parking {
namespace {

constexpr double MAX_TICK_LENGTH = 10;

} // namespace

TickMarks::TickMarks(const scene::DisplayObject& wall) : wall_(wall) {
    setTouchable(false);
}

void TickMarks::update(double distance) {
    using ParkingConstants::TICK_THICKNESS;
    distance_ = distance;
    const scene::Rect wall = wall_.bounds();
    const bool horizontal = wall.width > wall.height;
    const double length = std::min({wall.width, wall.height, MAX_TICK_LENGTH});
    setPosition(wall.topLeft());
    numTicks_ = platform::toInt(std::max(wall.width, wall.height) / distance);
    firstTick_ = horizontal ? scene::Rect{0, 0, TICK_THICKNESS, length} : scene::Rect{0, 0, length, TICK_THICKNESS};
    step_ = horizontal ? scene::Point{distance, 0} : scene::Point{0, distance};
    requestRedraw();
}

scene::Rect TickMarks::tick(int index) const {
    return {step_.x * index, step_.y * index, firstTick_.width, firstTick_.height};
}

scene::Rect TickMarks::boundsUnder(const scene::Matrix& matrix) const {
    return matrix.map(numTicks_ > 0 ? firstTick_.united(tick(numTicks_ - 1)) : scene::Rect{});
}

void TickMarks::render(scene::Painter& painter) const {
    // A wall that the camera stretches far beyond the stage would otherwise draw millions of ticks a frame.
    const auto [first, last] = visibleTicks(painter.visibleArea());
    for (int index = first; index < last; ++index)
        painter.fill(tick(index), scene::BLACK);
}

std::pair<int, int> TickMarks::visibleTicks(const scene::Rect& area) const {
    const bool horizontal = step_.x != 0;
    const double distance = horizontal ? step_.x : step_.y;
    if (numTicks_ <= 0 || !(distance > 0))
        return {0, std::max(numTicks_, 0)};
    const double from = horizontal ? area.x - firstTick_.width : area.y - firstTick_.height;
    const double to = horizontal ? area.x + area.width : area.y + area.height;
    const int first = std::clamp(platform::toInt(std::floor(from / distance)), 0, numTicks_);
    const int last = std::clamp(platform::toInt(std::ceil(to / distance)) + 1, first, numTicks_);
    return {first, last};
}

void TickMarks::onDispose() {
    DisplayObject::onDispose();
    counter_.countOut("[TickMarks] Instances remaining: ");
}

} // namespace haulcraft::parking
