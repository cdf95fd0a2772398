/*
 * Sizes and places items by their distance from the group's edges, from its centre or from
 * siblings, and by percentages. The horizontal axis is resolved first, and its widths yield the
 * preferred heights with which the vertical axis starts. An axis resolves an item on demand,
 * following its anchors to siblings first, and remembers the result, so the order of the items
 * does not matter. Measuring adds up margins and preferred lengths, while arranging resolves both
 * axes and places the items.
 */
#include "platform/Errors.hpp"
#include "toolkit/LayoutItem.hpp"

namespace toolkit {
namespace {

struct Span {
    double start = 0;
    double length = 0;

    double end() const { return start + length; }
    double center() const { return start + length / 2; }
};

/// What an item asks for along one axis.
struct Request {
    std::optional<Anchor> start;
    std::optional<Anchor> end;
    std::optional<Anchor> center;
    std::optional<double> percent;

    // A percentage does not count here: an item with nothing else gets a new length but stays at
    // its present start.
    bool isFree() const { return !start && !end && !center; }
};

/// Works out one axis. The horizontal one comes first, since the height of wrapped text depends on its width.
class Axis {
public:
    // `preferred` holds one length for each item, in the order of `items`.
    Axis(const LayoutItems& items, Direction direction, std::vector<double> preferred)
        : items_(items), direction_(direction), preferred_(std::move(preferred)), spans_(items.size()) {}

    /// The length in which every item has its preferred length and its margins.
    double neededLength() const {
        double needed = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Request request = requestOf(i);
            // An offset from the centre counts twice, since it uses up room on one side only. An
            // item 100 long with an offset of 10 needs 120: the centre is at 60, and the item
            // reaches from 20 to 120.
            if (request.center && !request.center->sibling && !request.start && !request.end)
                needed = std::max(needed, preferred_[i] + 2 * std::abs(request.center->offset));
            else
                needed = std::max(needed, margin(i, &Request::start) + preferred_[i] + margin(i, &Request::end));
        }
        return needed;
    }

    const Span& resolve(std::size_t i, const Span& area, std::size_t depth = 0) {
        // The first result is kept whatever `area` later calls pass, so one axis has to be given
        // the same area throughout.
        if (!spans_[i])
            spans_[i] = spanOf(i, area, deeper(depth));
        return *spans_[i];
    }

private:
    using Side = std::optional<Anchor> Request::*;

    bool horizontal() const { return direction_ == Direction::Horizontal; }

    Request requestOf(std::size_t i) const {
        const LayoutData& data = items_[i].data();
        return horizontal() ? Request{data.left, data.right, data.horizontalCenter, data.percentWidth}
                            : Request{data.top, data.bottom, data.verticalCenter, data.percentHeight};
    }

    std::optional<std::size_t> siblingOf(const Anchor& anchor) const {
        // An anchor without a sibling, or with one that is not among these items, gives nothing,
        // and the callers then measure from the group itself.
        for (std::size_t i = 0; anchor.sibling && i < items_.size(); ++i) {
            if (&items_[i].object() == anchor.sibling.get())
                return i;
        }
        return std::nullopt;
    }

    std::size_t deeper(std::size_t depth) const {
        // A chain without a circle meets each item at most once, so a depth beyond the number of
        // items proves that one is repeated.
        if (depth > items_.size())
            throw platform::IllegalOperationError("Anchors must not form a circle");
        return depth + 1;
    }

    double presentStart(std::size_t i) const {
        const scene::Rect bounds = items_[i].object().bounds();
        return horizontal() ? bounds.x : bounds.y;
    }

    /// How much has to lie between an item and one edge of the group.
    double margin(std::size_t i, Side side, std::size_t depth = 0) const {
        const Request request = requestOf(i);
        const std::optional<Anchor>& anchor = request.*side;
        if (!anchor)
            return side == &Request::start && request.isFree() ? presentStart(i) : 0;
        const auto sibling = siblingOf(*anchor);
        // Adds up the chain of siblings towards the edge. An item 10 after a sibling that is 50
        // long and itself 5 from the edge has a margin of 10 + 50 + 5 = 65.
        return anchor->offset + (sibling ? preferred_[*sibling] + margin(*sibling, side, deeper(depth)) : 0);
    }

    Span spanOf(std::size_t i, const Span& area, std::size_t depth) {
        const Request request = requestOf(i);
        // The group's edges are passed as spans of no length, so `end()` and `start` both give the
        // edge itself. With a sibling, a start anchor counts from the sibling's end and an end
        // anchor from its start.
        const auto reference = [&](const Anchor& anchor, const Span& ownEdge) {
            const auto sibling = siblingOf(anchor);
            return sibling ? resolve(*sibling, area, depth) : ownEdge;
        };
        const double start =
            request.start ? reference(*request.start, {area.start, 0}).end() + request.start->offset : 0;
        const double end = request.end ? reference(*request.end, {area.end(), 0}).start - request.end->offset : 0;
        // Two edges fix the length, and the preferred length and the percentage are ignored. In an
        // area of 200 with offsets of 10 and 20 the item runs from 10 to 180. If the limit changes
        // the length, the start stays where it is.
        if (request.start && request.end)
            return {start, items_[i].limit(direction_, end - start)};

        // The percentage is of the whole area; offsets are not taken off first.
        const double length =
            request.percent ? items_[i].limit(direction_, area.length * *request.percent / 100) : preferred_[i];
        if (request.start)
            return {start, length};
        if (request.end)
            return {end - length, length};
        // Counts only without a start or end anchor. In an area from 0 to 200, an item 50 long
        // with an offset of 10 starts at 100 + 10 - 25 = 85.
        if (request.center)
            return {reference(*request.center, area).center() + request.center->offset - length / 2, length};
        return {presentStart(i), length};
    }

    const LayoutItems& items_;
    Direction direction_;
    std::vector<double> preferred_;
    std::vector<std::optional<Span>> spans_;
};

Axis horizontalAxis(const LayoutItems& items) {
    std::vector<double> widths;
    for (const LayoutItem& item : items)
        widths.push_back(item.preferredWidth());
    return {items, Direction::Horizontal, std::move(widths)};
}

Axis verticalAxis(const LayoutItems& items, Axis& horizontal, const Span& across) {
    std::vector<double> heights;
    // This resolves the widths against `across`, and `horizontal` keeps them for the caller.
    for (std::size_t i = 0; i < items.size(); ++i)
        heights.push_back(items[i].preferredHeight(horizontal.resolve(i, across).length));
    return {items, Direction::Vertical, std::move(heights)};
}

bool hasAnchors(const LayoutData& data) {
    return data.left || data.right || data.top || data.bottom || data.horizontalCenter || data.verticalCenter ||
           data.percentWidth || data.percentHeight;
}

} // namespace

scene::Size measure(const AnchorLayout&, const LayoutItems& items, double maxWidth) {
    Axis horizontal = horizontalAxis(items);
    const double needed = horizontal.neededLength();
    // Without a finite limit the items are laid out in the width they need, so that percentages
    // and end anchors have a finite length to refer to.
    const Span across{0, std::isfinite(maxWidth) ? maxWidth : needed};
    return {std::min(needed, maxWidth), verticalAxis(items, horizontal, across).neededLength()};
}

void arrange(const AnchorLayout&, const LayoutItems& items, const scene::Rect& area) {
    const Span across{area.x, area.width};
    Axis horizontal = horizontalAxis(items);
    Axis vertical = verticalAxis(items, horizontal, across);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Span x = horizontal.resolve(i, across);
        const Span y = vertical.resolve(i, {area.y, area.height});
        // An item with neither anchors nor percentages keeps its place and size, yet its span is
        // still resolved and siblings can refer to it.
        if (hasAnchors(items[i].data()))
            items[i].place({x.start, y.start, x.length, y.length});
    }
}

} // namespace toolkit
