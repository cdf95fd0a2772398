#include "haulcraft/modules/parking/obstacles/TickMarks.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "platform/Numbers.hpp"
#include "scene/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace haulcraft::parking {
namespace {

constexpr double MAX_TICK_LENGTH = 10;
constexpr double MIN_PIXELS_APART = 2;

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
    // A wall that the camera stretches far beyond the stage would otherwise draw millions of ticks a frame, and ticks
    // closer together than a few pixels can no longer be told apart: every so many of them then stands for the rest.
    const auto [first, last] = visibleTicks(painter.visibleArea());
    if (first >= last)
        return;
    const scene::Matrix& toWindow = painter.toWindow();
    const double pixelsApart = (toWindow.map(step_) - toWindow.map(scene::Point{})).length();
    const int stride = pixelsApart >= MIN_PIXELS_APART ? 1 : tickIndex(MIN_PIXELS_APART / pixelsApart, 1);
    for (int index = first; index < last; index += std::min(stride, last - index))
        painter.fill(tick(index), scene::BLACK);
}

int TickMarks::tickIndex(double position, int lowest) const {
    // Limited before it is made whole, since a whole number of 32 bits would wrap.
    return std::isnan(position) ? lowest
                                : static_cast<int>(std::clamp(std::ceil(position), double(lowest), double(numTicks_)));
}

std::pair<int, int> TickMarks::visibleTicks(const scene::Rect& area) const {
    const bool horizontal = step_.x != 0;
    const double distance = horizontal ? step_.x : step_.y;
    if (numTicks_ <= 0 || !(distance > 0))
        return {0, std::max(numTicks_, 0)};
    const double from = horizontal ? area.x - firstTick_.width : area.y - firstTick_.height;
    const double to = horizontal ? area.x + area.width : area.y + area.height;
    const int first = tickIndex(std::floor(from / distance), 0);
    return {first, std::max(first, tickIndex(to / distance + 1, 0))};
}

void TickMarks::onDispose() {
    DisplayObject::onDispose();
    counter_.countOut("[TickMarks] Instances remaining: ");
}

} // namespace haulcraft::parking
