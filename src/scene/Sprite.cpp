/*
 * Keeps an ordered list of children that it shares ownership of, while each child points back with
 * a plain `parent_`. The two links have to change together. Later children are drawn on top and
 * hit first. Events go out only after the tree is consistent, because their handlers may change it
 * again.
 */
#include "scene/Sprite.hpp"

#include "platform/Errors.hpp"
#include "scene/Painter.hpp"

namespace scene {

Sprite::~Sprite() {
    // Children may have other owners and outlive this sprite, so their pointers to it must go.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (index < 0 || index > numChildren())
        throw platform::RangeError("Invalid child index");
    // A cycle would keep walks along the parents, such as `contains`, from ever ending.
    if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()); sprite && sprite->contains(*this))
        throw platform::ArgumentError("An object cannot be added to itself or to one of its descendants");
    if (child->isDisposed())
        throw platform::ArgumentError("A disposed object cannot be added to the display list");
    // Only the order changes, so no events are sent.
    if (child->parent_ == this)
        return setChildIndex(*child, index);

    child->removeFromParent();
    DisplayObject& added = *child;
    // The index is limited again, since handlers run by leaving the old parent may have removed
    // children here.
    children_.insert(children_.begin() + std::min(index, numChildren()), std::move(child));
    added.parent_ = this;
    added.requestRedraw();
    onChildrenChanged();

    // Collected first: what the handlers add to the tree announces itself.
    const auto arriving = stage() ? findListeners(added, Event::ADDED_TO_STAGE) : std::vector<DisplayObject*>{};
    added.dispatchEvent(Event::ADDED);
    for (DisplayObject* object : arriving) {
        // An earlier handler may have taken this object off the stage.
        if (object->stage())
            object->dispatchEvent(Event::ADDED_TO_STAGE);
    }
}

void Sprite::removeChild(DisplayObject& child) {
    const int index = childIndex(child);
    if (index < 0)
        return;
    const auto leaving = stage() ? findListeners(child, Event::REMOVED_FROM_STAGE) : std::vector<DisplayObject*>{};
    // The list may hold the last reference, and the child must outlive the handlers below.
    const auto heldForItsHandlers = children_[index];
    // Comes before the link to the parent is cut, while the child is still part of the tree.
    child.requestRedraw();
    child.parent_ = nullptr;
    children_.erase(children_.begin() + index);
    onChildrenChanged();
    for (DisplayObject* object : leaving)
        object->dispatchEvent(Event::REMOVED_FROM_STAGE);
}

void Sprite::disposeChildren() {
    // Loops over a copy, because removal changes the list. A child may have left already through
    // its own `onDispose`; `removeChild` then does nothing.
    for (const auto& child : Children(children_)) {
        child->dispose();
        removeChild(*child);
    }
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& other) { return other.get() == &child; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

// `index` is the place the child has afterwards: moving A to 1 in A, B, C gives B, A, C. Values
// out of range go to the nearest end.
void Sprite::setChildIndex(DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0)
        throw platform::ArgumentError("Not a child of this container");
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to)
        return;
    auto moved = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, std::move(moved));
    child.requestRedraw();
    onChildrenChanged();
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.parent_ && contains(*object.parent_));
}

Rect Sprite::boundsUnder(const Matrix& matrix) const {
    // Starts empty rather than with a zero rectangle, which would drag the origin in: a lone child
    // at 50 to 60 would report 0 to 60.
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const Rect one = child->boundsUnder(child->matrix().then(matrix));
        all = all ? all->united(one) : one;
    }
    return all.value_or(matrix.map(Rect{}));
}

void Sprite::render(Painter& painter) const {
    for (const auto& child : children_)
        painter.draw(*child);
}

void Sprite::onDispose() {
    // Leaves first, so listeners further down hear of it while the subtree is still whole.
    removeFromParent();
    disposeChildren();
    DisplayObject::onDispose();
}

DisplayObject* Sprite::hitTestContent(Point point) {
    // From the top child down.
    for (auto index = children_.size(); index-- > 0;) {
        DisplayObject& child = *children_[index];
        // The point goes from this sprite's space into the child's, hence the inverse.
        if (DisplayObject* hit = child.hitTest(child.matrix().inverted().map(point)))
            return hit;
    }
    return nullptr;
}

} // namespace scene
