#include "haulcraft/modules/parking/obstacles/TickMarks.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "platform/Numbers.hpp"
#include "scene/Painter.hpp"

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
    for (int index = 0; index < numTicks_; ++index)
        painter.fill(tick(index), scene::BLACK);
}

void TickMarks::onDispose() {
    DisplayObject::onDispose();
    counter_.countOut("[TickMarks] Instances remaining: ");
}

} // namespace haulcraft::parking
