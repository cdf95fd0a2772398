#include "quillon/physics/AdvancedCollisionBounds.hpp"

namespace quillon {

using scene::Point;
using scene::Rect;

void AdvancedCollisionBounds::clear() {
    points_.clear();
    vertices_.clear();
    disposeChildren();
}

void AdvancedCollisionBounds::addPointAt(double x, double y) {
    points_.push_back({x, y});
    vertices_.clear();
}

void AdvancedCollisionBounds::addPoint(double xChange, double yChange) {
    const Point last = points_.empty() ? Point{} : points_.back();
    addPointAt(last.x + xChange, last.y + yChange);
}

void AdvancedCollisionBounds::setRectangle(const Rect& rect) {
    clear();
    points_ = {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}};
}

int AdvancedCollisionBounds::numLines() const {
    return points_.size() == 2 ? 1 : static_cast<int>(points_.size());
}

void AdvancedCollisionBounds::update(bool forceUpdate) {
    const scene::Sprite* carrier = parent();
    if (!carrier || (!forceUpdate && carrier->position() == lastPosition_ && !vertices_.empty()))
        return;
    lastPosition_ = carrier->position();
    carrierBox_ = carrier->bounds();
    const scene::Matrix toTest = toTestSpace();
    vertices_.resize(points_.size());
    std::ranges::transform(points_, vertices_.begin(), [&](Point point) { return toTest.map(point); });
}

std::optional<Point> AdvancedCollisionBounds::checkCollision(AdvancedCollisionBounds& target) {
    if (!canCollide() || !target.canCollide())
        return {};
    update();
    target.update();
    if (!carrierBox_.intersects(target.carrierBox_))
        return {};
    for (int own = 0; own < numLines(); ++own) {
        for (int other = 0; other < target.numLines(); ++other) {
            if (const auto crossing = crossingOf(edge(own), target.edge(other)))
                return crossing;
        }
    }
    return {};
}

bool AdvancedCollisionBounds::checkContains(AdvancedCollisionBounds& target) {
    update();
    target.update();
    if (vertices_.empty() || target.vertices_.empty())
        return false;
    const Rect box = wholeUnitBox();
    return box.united(target.wholeUnitBox()) == box;
}

scene::Matrix AdvancedCollisionBounds::toTestSpace() const {
    const DisplayObject* root = this;
    while (root->parent())
        root = root->parent();
    return matrixTo(*root).then(root->matrix());
}

void AdvancedCollisionBounds::onDispose() {
    clear();
    Sprite::onDispose();
}

Rect AdvancedCollisionBounds::wholeUnitBox() const {
    const auto spot = [](Point vertex) { return Rect{std::trunc(vertex.x), std::trunc(vertex.y)}; };
    Rect box = spot(vertices_.front());
    for (const Point vertex : vertices_)
        box = box.united(spot(vertex));
    return box;
}

} // namespace quillon
