#pragma once

#include "scene/EventDispatcher.hpp"
#include "scene/Geometry.hpp"

#include <optional>
#include <span>

namespace scene {

class Painter;
class Sprite;
class Stage;

enum class Align { Start, Center, End };

/// How far along a free space an alignment puts its content: 0, a half or 1.
constexpr double shareOf(Align align) {
    return static_cast<int>(align) / 2.0;
}

/// Anything that can be placed in the display list. Disposing it takes it out of its parent.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { update(position_.x, x); }
    void setY(double y) { update(position_.y, y); }
    void setPosition(Point position) { update(position_, position); }
    void setPosition(double x, double y) { setPosition({x, y}); }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    virtual void setScaleX(double scale) { update(scaleX_, scale); }
    virtual void setScaleY(double scale) { update(scaleY_, scale); }
    void setScale(double scale);

    /// The point of the object's own space that lies at its position, and that it is scaled and rotated about.
    Point pivot() const { return pivot_; }
    void setPivot(Point pivot) { update(pivot_, pivot); }
    void alignPivot(Align horizontal = Align::Center, Align vertical = Align::Center);

    /// Radians, clockwise, within -pi..pi.
    double rotation() const { return rotation_; }
    void setRotation(double radians);

    /// The size of the bounds in the parent's space. Setting it scales the object.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { update(alpha_, std::clamp(alpha, 0.0, 1.0)); }

    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// Whether the object is on a stage, and it and all its ancestors are visible.
    bool isShowing() const;

    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool hand) { useHandCursor_ = hand; }

    /// The part of the object's own space outside which nothing is drawn or touched.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(const std::optional<Rect>& rect) { update(clipRect_, rect); }

    /// Upright shapes are snapped to whole pixels, which keeps them crisp but makes them jitter when they glide or
    /// zoom. This feathers their edges instead, as those of rotated shapes are, for the object and all inside it.
    bool smoothMotion() const { return smoothMotion_; }
    void setSmoothMotion(bool smooth) { update(smoothMotion_, smooth); }

    Sprite* parent() const { return parent_; }
    /// The objects inside this one, as a walk through the tree sees them: a container's children, and nothing else's.
    virtual std::span<const std::shared_ptr<DisplayObject>> contents() const { return {}; }
    Stage* stage() const;
    void removeFromParent();

    /// From the object's own space to its parent's.
    Matrix matrix() const;
    /// From the object's own space to that of any other object of the same tree.
    Matrix matrixTo(const DisplayObject& space) const;
    Point localToGlobal(Point point) const { return matrixBelow(nullptr).map(point); }
    Point globalToLocal(Point point) const { return matrixBelow(nullptr).inverted().map(point); }

    /// The bounds in the parent's space.
    Rect bounds() const { return boundsUnder(matrix()); }
    Rect getBounds(const DisplayObject& space) const { return boundsUnder(matrixTo(space)); }
    /// The bounds of the object's content after a transformation of its own space.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    /// The topmost visible, touchable object at a point of the object's own space.
    DisplayObject* hitTest(Point point);

    /// Draws the object's content in its own space.
    virtual void render(Painter& painter) const = 0;

protected:
    void onDispose() override;
    EventDispatcher* eventParent() const override;

    virtual DisplayObject* hitTestContent(Point point);

    void requestRedraw() const;

    /// Sets a field that shows, and tells whether that changed it.
    template <class T>
    bool update(T& field, const std::type_identity_t<T>& value) {
        if (field == value)
            return false;
        field = value;
        requestRedraw();
        return true;
    }

private:
    friend class Sprite;
    friend class Stage;

    Matrix matrixBelow(const DisplayObject* ancestor) const;

    Sprite* parent_ = nullptr;
    Point position_;
    Point pivot_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    /// The cosine and sine of the rotation.
    Point heading_{1, 0};
    double alpha_ = 1;
    std::optional<Rect> clipRect_;
    bool visible_ = true;
    bool touchable_ = true;
    bool useHandCursor_ = false;
    bool smoothMotion_ = false;
    bool isStage_ = false;
};

} // namespace scene
