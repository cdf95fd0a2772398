/*
 * Hands the group's children to whichever layout it holds: std::visit picks the overload of
 * measure or arrange for that layout's type, and both work on the same list of items.
 */
#include "toolkit/LayoutGroup.hpp"

#include "toolkit/LayoutItem.hpp"

namespace toolkit {
namespace {

// Controls may opt out of the layout; other display objects are always in it. The list is built
// anew on each call, so it follows changes to the children.
LayoutItems itemsOf(const scene::Sprite& group) {
    LayoutItems items;
    for (const auto& child : group.children()) {
        if (const auto* control = dynamic_cast<const Control*>(child.get()); !control || control->includeInLayout())
            items.emplace_back(*child);
    }
    return items;
}

} // namespace

void LayoutGroup::setLayout(const Layout& layout) {
    layout_ = layout;
    invalidate();
}

scene::Size LayoutGroup::measureContent(double maxWidth) {
    return std::visit([&](const auto& layout) { return measure(layout, itemsOf(*this), maxWidth); }, layout_);
}

void LayoutGroup::layOut(const scene::Rect& inner) {
    std::visit([&](const auto& layout) { arrange(layout, itemsOf(*this), inner); }, layout_);
}

scene::DisplayObject* LayoutGroup::hitTestContent(scene::Point point) {
    return background() ? Control::hitTestContent(point) : Sprite::hitTestContent(point);
}

} // namespace toolkit
