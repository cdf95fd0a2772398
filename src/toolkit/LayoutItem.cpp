/*
 * Translates between a layout's lengths, which are in the parent's space, and an object's own.
 * Lengths are divided by the scale on the way into a control and multiplied by it on the way out,
 * while other objects report the size they have.
 */
#include "toolkit/LayoutItem.hpp"

#include "toolkit/Control.hpp"

namespace toolkit {

LayoutItem::LayoutItem(scene::DisplayObject& object) : object_(&object), control_(dynamic_cast<Control*>(&object)) {}

const LayoutData& LayoutItem::data() const {
    static const LayoutData NONE;
    return control_ ? control_->layoutData() : NONE;
}

// At a scale of 0.5, an available 200 is offered to the control as 400, and its answer of 300
// comes back as 150.
double LayoutItem::preferredWidth(double available) const {
    return control_ ? control_->preferredWidth(available / control_->scaleX()) * control_->scaleX() : object_->width();
}

double LayoutItem::preferredHeight(double width) const {
    return control_ ? control_->preferredHeight(width / control_->scaleX()) * control_->scaleY() : object_->height();
}

scene::Size LayoutItem::preferredSize(double availableWidth) const {
    const double width = preferredWidth(availableWidth);
    return {width, preferredHeight(width)};
}

double LayoutItem::limit(Direction direction, double length) const {
    const bool horizontal = direction == Direction::Horizontal;
    if (!control_)
        return horizontal ? object_->width() : object_->height();
    const double most =
        horizontal ? control_->maxWidth() * control_->scaleX() : control_->maxHeight() * control_->scaleY();
    return std::max(0.0, std::min(length, most));
}

void LayoutItem::place(const scene::Rect& box) const {
    // The control is resized first, because the bounds read below depend on its size.
    if (control_)
        control_->fitTo({box.width / control_->scaleX(), box.height / control_->scaleY()});
    // Taken apart from the present position, so that placing it again changes nothing, not even by rounding.
    scene::Matrix atOrigin = object_->matrix();
    atOrigin.tx = atOrigin.ty = 0;
    // The corner's distance from the object's position. With a scale of 2 and a pivot at 10, 0,
    // content that starts at its own origin has its corner at -20, 0, so a box at 100, 50 puts the
    // position at 120, 50.
    const scene::Point corner = object_->boundsUnder(atOrigin).topLeft() - atOrigin.map(object_->pivot());
    object_->setPosition(box.topLeft() - corner);
}

} // namespace toolkit
