/*
 * Lays out a title between two rows of items. The items are children of the header and also listed
 * by side, and both measuring and placing turn those lists into rows for the linear layout. The
 * title is then fitted into what the rows leave.
 */
#include "toolkit/Header.hpp"

#include "toolkit/LayoutItem.hpp"

namespace toolkit {
namespace {

LayoutItems itemsOf(const scene::Sprite::Children& side) {
    LayoutItems items;
    for (const auto& item : side)
        items.emplace_back(*item);
    return items;
}

} // namespace

void Header::setItems(Children& side, const Children& items) {
    // The old items go before the new ones are added, so an item that is in both lists ends up as
    // a child.
    for (const auto& old : std::exchange(side, items))
        removeChild(*old);
    for (const auto& item : side)
        addChild(item);
}

scene::Size Header::sizeOf(const Children& side) const {
    // The title gap is padding on the right for either side, as just the total matters here. Two
    // items of 40 with a gap of 10 and a title gap of 20 need 110.
    const HorizontalLayout row{.gap = gap_.value, .padding = {.right = side.empty() ? 0 : titleGap_.value}};
    return measure(row, itemsOf(side), platform::INFINITE);
}

scene::Size Header::measureContent(double) {
    const scene::Size left = sizeOf(leftItems_);
    const scene::Size right = sizeOf(rightItems_);
    const scene::Size middle = LayoutItem(textRenderer()).preferredSize();
    return {left.width + middle.width + right.width, std::max({left.height, middle.height, right.height})};
}

void Header::layOut(const scene::Rect& inner) {
    const auto row = [&](Alignment end) { return HorizontalLayout{gap_.value, {}, end, Alignment::Stretch}; };
    arrange(row(Alignment::Start), itemsOf(leftItems_), inner);
    arrange(row(Alignment::End), itemsOf(rightItems_), inner);

    // The title gives way to the items when they reach past the middle.
    const scene::Rect room = Insets{.right = sizeOf(rightItems_).width, .left = sizeOf(leftItems_).width}.inside(inner);
    const LayoutItem title(textRenderer());
    const scene::Size size = title.preferredSize(room.width);
    // In a bar 400 wide with 110 taken on the left, a title of 250 would start at 75 when centred
    // and is moved to 110. The outer max lets the left edge win.
    const double x = std::max(room.x, std::min(inner.center().x - size.width / 2, room.right() - size.width));
    title.place({x, inner.center().y - size.height / 2, size.width, size.height});
}

} // namespace toolkit
