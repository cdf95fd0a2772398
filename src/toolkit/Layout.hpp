#pragma once

#include "scene/DisplayObject.hpp"

#include <variant>

/// The rules by which a layout group places its children. Hidden children keep their place.
namespace toolkit {

struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static constexpr Insets all(double inset) { return {inset, inset, inset, inset}; }

    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
    scene::Rect inside(const scene::Rect& rect) const {
        return {rect.x + left, rect.y + top, std::max(0.0, rect.width - horizontal()),
                std::max(0.0, rect.height - vertical())};
    }
    bool operator==(const Insets&) const = default;
};

enum class Direction { Horizontal, Vertical };

/// `Stretch` fills the space; along a row or column it shares the length out equally.
enum class Alignment { Start, Center, End, Stretch };

/// A distance from the group's edge or centre, or from a sibling: its facing edge, or its centre.
struct Anchor {
    Anchor(double offset, scene::WeakRef<scene::DisplayObject> sibling = {})
        : offset(offset), sibling(std::move(sibling)) {}

    double offset;
    scene::WeakRef<scene::DisplayObject> sibling;
};

/// What a control asks of its group's layout: `{.left = 10, .top = Anchor{4, header}, .percentWidth = 50}`.
struct LayoutData {
    std::optional<Anchor> left;
    std::optional<Anchor> right;
    std::optional<Anchor> top;
    std::optional<Anchor> bottom;
    std::optional<Anchor> horizontalCenter;
    std::optional<Anchor> verticalCenter;
    /// Of the group's size; along a row or column, of what the other children leave.
    std::optional<double> percentWidth;
    std::optional<double> percentHeight;
};

/// Places each control by its anchors. Along an axis without anchors a child stays where it is.
struct AnchorLayout {};

/// A row or a column.
template <Direction>
struct LinearLayout {
    double gap = 0;
    Insets padding;
    Alignment horizontalAlign = Alignment::Start;
    Alignment verticalAlign = Alignment::Start;
};

using HorizontalLayout = LinearLayout<Direction::Horizontal>;
using VerticalLayout = LinearLayout<Direction::Vertical>;

using Layout = std::variant<AnchorLayout, HorizontalLayout, VerticalLayout>;

} // namespace toolkit
