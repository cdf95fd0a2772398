/*
 * Holds a row's item and selection; a new item is just marked here, then shown and styled at the
 * next commit.
 */
#include "toolkit/ItemRenderer.hpp"

namespace toolkit {

void ItemRenderer::setItem(ListItem item, int index) {
    item_ = std::move(item);
    index_ = index;
    itemChanged_ = true;
    invalidate();
}

void ItemRenderer::setSelected(bool selected) {
    if (std::exchange(selected_, selected) == selected)
        return;
    // The state is refreshed first, so listeners to the change find it up to date.
    refreshState();
    dispatchEvent(scene::Event::CHANGE);
}

void ItemRenderer::commitProperties() {
    if (!std::exchange(itemChanged_, false))
        return;
    commitData();
    restyle();
}

} // namespace toolkit
