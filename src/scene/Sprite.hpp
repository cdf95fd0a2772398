#pragma once

#include "scene/DisplayObject.hpp"

namespace scene {

/// A container of display objects, drawn first to last. Its bounds are those of all its children, hidden ones too.
/// Disposing it disposes them.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Sprite() override;

    /// Puts an object on top, taking it from where it was.
    void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// Makes an object and puts it on top.
    template <class T, class... Args>
    std::shared_ptr<T> addNew(Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing for an object that is not a child. A child that nobody else holds is disposed.
    void removeChild(DisplayObject& child);
    void disposeChildren();

    const Children& children() const { return children_; }
    std::span<const std::shared_ptr<DisplayObject>> contents() const override { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    /// Whether the object is this one or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

    Rect boundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter) const override;

protected:
    void onDispose() override;
    DisplayObject* hitTestContent(Point point) override;

    virtual void onChildrenChanged() {}

    /// Becomes the parent of an object that the subclass holds and draws itself, apart from the children.
    void adopt(DisplayObject& decoration) { decoration.parent_ = this; }
    static void disown(DisplayObject& decoration) { decoration.parent_ = nullptr; }

private:
    Children children_;
};

/// Visits an object and everything inside it, parents first. The visitor must leave the tree as it is.
template <class Visitor>
void visitTree(DisplayObject& object, const Visitor& visit) {
    visit(object);
    for (const auto& child : object.contents())
        visitTree(*child, visit);
}

/// The objects of a tree that listen for an event, parents first.
template <class Payload>
std::vector<DisplayObject*> findListeners(DisplayObject& root, EventType<Payload> type) {
    std::vector<DisplayObject*> found;
    visitTree(root, [&](DisplayObject& object) {
        if (object.hasEventListener(type))
            found.push_back(&object);
    });
    return found;
}

} // namespace scene
