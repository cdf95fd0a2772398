/*
 * Places objects in a tree and converts between their coordinate spaces. Position, pivot, scale
 * and rotation combine into a matrix to the parent; chains of these give bounds and conversions to
 * other objects. Changes that show are reported to the stage at the root, provided the object and
 * its ancestors are visible.
 */
#include "scene/DisplayObject.hpp"

#include "scene/Stage.hpp"

namespace scene {

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::alignPivot(Align horizontal, Align vertical) {
    // Measured in the object's own space, so scale and rotation play no part: content from x = -10
    // with width 40, centred, gives pivot x = -10 + 40 * 0.5 = 10.
    const Rect own = boundsUnder({});
    setPivot({own.x + own.width * shareOf(horizontal), own.y + own.height * shareOf(vertical)});
}

void DisplayObject::setRotation(double radians) {
    if (update(rotation_, normalizeAngle(radians)))
        heading_ = {std::cos(rotation_), std::sin(rotation_)};
}

void DisplayObject::setWidth(double width) {
    // The field is swapped directly, without a redraw request, to measure the width at scale 1. A
    // mirrored object stays mirrored: at scale -2 and unscaled width 50, asking for 200 gives -200
    // / 50 = -4. With no unscaled width the old scale stays.
    const double scale = std::exchange(scaleX_, 1);
    const double unscaled = bounds().width;
    scaleX_ = scale;
    if (unscaled != 0)
        DisplayObject::setScaleX((scale < 0 ? -width : width) / unscaled);
}

void DisplayObject::setHeight(double height) {
    const double scale = std::exchange(scaleY_, 1);
    const double unscaled = bounds().height;
    scaleY_ = scale;
    if (unscaled != 0)
        DisplayObject::setScaleY((scale < 0 ? -height : height) / unscaled);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    // requestRedraw ignores hidden objects, so the object counts as visible during the call;
    // otherwise hiding it would leave its old picture on screen.
    visible_ = true;
    requestRedraw();
    visible_ = visible;
}

bool DisplayObject::isShowing() const {
    return visible_ && (parent_ ? parent_->isShowing() : isStage_);
}

Stage* DisplayObject::stage() const {
    if (parent_)
        return parent_->stage();
    return isStage_ ? static_cast<Stage*>(const_cast<DisplayObject*>(this)) : nullptr;
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

Matrix DisplayObject::matrix() const {
    Matrix result{scaleX_ * heading_.x, scaleX_ * heading_.y, -scaleY_ * heading_.y, scaleY_ * heading_.x};
    // The translation makes the pivot land on the position: upright at scale 2, pivot x 10 and
    // position x 100 give tx = 100 - 20 = 80, and 10 maps to 20 + 80 = 100.
    const Point origin = position_ - result.map(pivot_);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Matrix DisplayObject::matrixTo(const DisplayObject& space) const {
    // Going only as far up as the nearest common ancestor keeps the result independent of how that one is placed.
    const auto holdsThis = [&](const DisplayObject* candidate) {
        const DisplayObject* object = this;
        while (object && object != candidate)
            object = object->parent_;
        return object != nullptr;
    };
    const DisplayObject* common = &space;
    while (common && !holdsThis(common))
        common = common->parent_;
    return common == &space ? matrixBelow(common) : matrixBelow(common).then(space.matrixBelow(common).inverted());
}

Matrix DisplayObject::matrixBelow(const DisplayObject* ancestor) const {
    Matrix result;
    // The ancestor must be on the parent chain, or null to include the root; with any other object
    // the walk would run past the root into a null pointer.
    for (const DisplayObject* object = this; object != ancestor; object = object->parent_)
        result = result.then(object->matrix());
    return result;
}

DisplayObject* DisplayObject::hitTest(Point point) {
    if (!visible_ || !touchable_ || (clipRect_ && !clipRect_->contains(point)))
        return nullptr;
    return hitTestContent(point);
}

DisplayObject* DisplayObject::hitTestContent(Point point) {
    return boundsUnder({}).contains(point) ? this : nullptr;
}

void DisplayObject::onDispose() {
    // Leaves the parent while the object's own listeners are still attached; the base call then
    // removes them.
    removeFromParent();
    EventDispatcher::onDispose();
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

void DisplayObject::requestRedraw() const {
    if (isShowing())
        stage()->markChanged();
}

} // namespace scene
