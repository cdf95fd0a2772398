/*
 * Measures and arranges rows and columns with the same few helpers. Widths are settled before
 * heights in both directions, because an item's preferred height depends on its width. Measuring
 * works from preferred sizes, and a row brings in the shares when it would be too wide; arranging
 * hands out the shares, then places the items one after another.
 */
#include "toolkit/LayoutItem.hpp"

#include <numeric>

namespace toolkit {
namespace {

using Lengths = std::vector<double>;

double sum(const Lengths& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0);
}

double gaps(double gap, const LayoutItems& items) {
    // The size is unsigned, so an empty list must not reach the subtraction.
    return items.empty() ? 0 : gap * double(items.size() - 1);
}

double offset(Alignment alignment, double freeSpace) {
    // Stretched items start at the edge. The cast relies on Start, Center and End having the same
    // values in both enumerations.
    return alignment == Alignment::Stretch ? 0 : freeSpace * scene::shareOf(static_cast<scene::Align>(alignment));
}

std::optional<double> percentOf(const LayoutItem& item, Direction direction) {
    return direction == Direction::Horizontal ? item.data().percentWidth : item.data().percentHeight;
}

/// The length across the row or column.
double across(const LayoutItem& item, Direction direction, Alignment alignment, double room, double preferred) {
    // A percentage takes precedence over the alignment, and either length is held to the item's
    // maximum.
    if (const auto percent = percentOf(item, direction))
        return item.limit(direction, room * *percent / 100);
    return alignment == Alignment::Stretch ? item.limit(direction, room) : preferred;
}

/// The lengths along the row or column: the flexible items share what the others leave of the room.
Lengths along(const LayoutItems& items, Direction direction, Alignment alignment, double room, Lengths lengths) {
    // Under Stretch each item counts as 100 and its own percentage is ignored. A share of 0 marks
    // an item that keeps its length.
    const auto shareOf = [&](const LayoutItem& item) {
        return alignment == Alignment::Stretch ? 100 : percentOf(item, direction).value_or(0);
    };
    double shares = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        shares += shareOf(items[i]);
        room -= shareOf(items[i]) > 0 ? 0 : lengths[i];
    }
    // This needs the totals of the whole first loop. With a room of 300 and a fixed item of 100,
    // shares of 50 and 150 split the remaining 200 into 50 and 150. A lone share of 50 gets 100,
    // as the divisor is at least 100, and the rest stays free. What an item at its maximum gives
    // up is not passed on.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const double share = shareOf(items[i]); share > 0)
            lengths[i] = items[i].limit(direction, room * share / std::max(shares, 100.0));
    }
    return lengths;
}

Lengths preferredWidths(const LayoutItems& items) {
    Lengths widths;
    for (const LayoutItem& item : items)
        widths.push_back(item.preferredWidth());
    return widths;
}

/// Along an axis whose items are stretched, each needs as much as the longest.
double needed(const Lengths& lengths, Alignment alignment) {
    // Lengths of 30, 50 and 40 need 150 when stretched and 120 otherwise. The check for an empty
    // list matters because max needs an element.
    const bool equal = alignment == Alignment::Stretch && !lengths.empty();
    return equal ? std::ranges::max(lengths) * double(lengths.size()) : sum(lengths);
}

} // namespace

scene::Size measure(const HorizontalLayout& layout, const LayoutItems& items, double maxWidth) {
    const double spacing = layout.padding.horizontal() + gaps(layout.gap, items);
    Lengths widths = preferredWidths(items);
    // Flexible items are narrowed when the row is too wide. Fixed ones keep their widths, so the
    // result can still exceed the maximum.
    if (needed(widths, layout.horizontalAlign) + spacing > maxWidth)
        widths = along(items, Direction::Horizontal, layout.horizontalAlign, maxWidth - spacing, widths);

    double height = 0;
    // Heights are asked for at the final widths, since a narrowed text may wrap and grow taller.
    for (std::size_t i = 0; i < items.size(); ++i)
        height = std::max(height, items[i].preferredHeight(widths[i]));
    return {needed(widths, layout.horizontalAlign) + spacing, height + layout.padding.vertical()};
}

scene::Size measure(const VerticalLayout& layout, const LayoutItems& items, double maxWidth) {
    double width = 0;
    Lengths heights;
    for (const LayoutItem& item : items) {
        const scene::Size size = item.preferredSize(maxWidth - layout.padding.horizontal());
        width = std::max(width, size.width);
        heights.push_back(size.height);
    }
    return {width + layout.padding.horizontal(),
            needed(heights, layout.verticalAlign) + gaps(layout.gap, items) + layout.padding.vertical()};
}

void arrange(const HorizontalLayout& layout, const LayoutItems& items, const scene::Rect& area) {
    const scene::Rect inner = layout.padding.inside(area);
    const double room = inner.width - gaps(layout.gap, items);
    const Lengths widths = along(items, Direction::Horizontal, layout.horizontalAlign, room, preferredWidths(items));

    // Three items of 60 with gaps of 10 in a width of 300 have a room of 280, so at the end
    // alignment they start 100 in and finish at the edge.
    double x = inner.x + offset(layout.horizontalAlign, room - sum(widths));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double height = across(items[i], Direction::Vertical, layout.verticalAlign, inner.height,
                                     items[i].preferredHeight(widths[i]));
        items[i].place({x, inner.y + offset(layout.verticalAlign, inner.height - height), widths[i], height});
        x += widths[i] + layout.gap;
    }
}

void arrange(const VerticalLayout& layout, const LayoutItems& items, const scene::Rect& area) {
    const scene::Rect inner = layout.padding.inside(area);
    Lengths widths;
    Lengths heights;
    for (const LayoutItem& item : items) {
        widths.push_back(
            across(item, Direction::Horizontal, layout.horizontalAlign, inner.width, item.preferredWidth(inner.width)));
        // The preferred height is for the width just chosen; the call to along below then replaces
        // it for the flexible items.
        heights.push_back(item.preferredHeight(widths.back()));
    }
    const double room = inner.height - gaps(layout.gap, items);
    heights = along(items, Direction::Vertical, layout.verticalAlign, room, heights);

    double y = inner.y + offset(layout.verticalAlign, room - sum(heights));
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].place({inner.x + offset(layout.horizontalAlign, inner.width - widths[i]), y, widths[i], heights[i]});
        y += heights[i] + layout.gap;
    }
}

} // namespace toolkit
