#pragma once

#include "platform/Numbers.hpp"
#include "toolkit/Layout.hpp"

namespace toolkit {

class Control;

/// A display object as a layout sees it: a box in its parent's space, whatever its scale and pivot. A control is
/// resized to fit its box, and any other object is only moved.
class LayoutItem {
public:
    explicit LayoutItem(scene::DisplayObject& object);

    scene::DisplayObject& object() const { return *object_; }
    const LayoutData& data() const;

    double preferredWidth(double available = platform::INFINITE) const;
    double preferredHeight(double width) const;
    scene::Size preferredSize(double availableWidth = platform::INFINITE) const;

    /// The nearest length that the object can be given.
    double limit(Direction direction, double length) const;

    void place(const scene::Rect& box) const;

private:
    scene::DisplayObject* object_;
    Control* control_;
};

using LayoutItems = std::vector<LayoutItem>;

/// The size that the items need when they may take at most that width.
scene::Size measure(const AnchorLayout& layout, const LayoutItems& items, double maxWidth);
scene::Size measure(const HorizontalLayout& layout, const LayoutItems& items, double maxWidth);
scene::Size measure(const VerticalLayout& layout, const LayoutItems& items, double maxWidth);

void arrange(const AnchorLayout& layout, const LayoutItems& items, const scene::Rect& area);
void arrange(const HorizontalLayout& layout, const LayoutItems& items, const scene::Rect& area);
void arrange(const VerticalLayout& layout, const LayoutItems& items, const scene::Rect& area);

} // namespace toolkit
