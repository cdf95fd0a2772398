/*
 * Keeps one row object per item and funnels every change of selection through setSelectedIndex,
 * whether it comes from a caller, a key, new items or a row that changed by itself. Rows report
 * back through onRowChanged, so setting a row's state can lead straight back there. The index is
 * therefore stored before any row is touched, and the nested call finds nothing left to change.
 */
#include "toolkit/List.hpp"

#include "toolkit/TextItemRenderer.hpp"

namespace toolkit {

List::List() {
    content().setLayout(VerticalLayout{.horizontalAlign = Alignment::Stretch});
    setHorizontalScrolling(false);
    setFocusEnabled(true);
}

void List::setItems(std::vector<ListItem> items) {
    items_ = std::move(items);
    for (; rows_.size() > items_.size(); rows_.pop_back())
        rows_.back()->dispose();
    while (rows_.size() < items_.size())
        addRow();
    for (int index = 0; index < itemCount(); ++index)
        rows_[index]->setItem(items_[index], index);
    // The rows match the items by now, so index 4 in a list cut to 3 items is cleared without
    // touching the dropped row.
    setSelectedIndex(selectedIndex_);
}

void List::addRow() {
    const auto row = rows_.emplace_back(rowFactory_ ? rowFactory_() : scene::make<TextItemRenderer>());
    if (!rowStyleName_.empty())
        row->setStyleName(rowStyleName_);
    row->setSelected(false);
    row->addEventListener(scene::Event::CHANGE, this, &List::onRowChanged);
    content().addChild(row);
}

void List::setSelectedIndex(int index) {
    const auto names = [&](int candidate) { return candidate >= 0 && candidate < itemCount(); };
    const int previous = std::exchange(selectedIndex_, names(index) ? index : NO_SELECTION);
    if (previous == selectedIndex_)
        return;
    if (names(previous))
        rows_[previous]->setSelected(false);
    if (names(index))
        rows_[index]->setSelected(true);
    dispatchEvent(scene::Event::CHANGE);
}

int List::indexAfterKey(scene::Key key) const {
    // From no selection, -1, both keys lead to row 0. With no items the upper bound is -1, which
    // is NO_SELECTION.
    return std::min(std::max(0, selectedIndex_ + (key == scene::Key::Up ? -1 : 1)), itemCount() - 1);
}

void List::scrollToIndex(int index, double seconds) {
    if (index >= 0 && index < itemCount())
        scrollToShow(*rows_[index], seconds);
}

bool List::handleKey(const scene::KeyboardEvent& event) {
    if (event.keyCode != scene::Key::Up && event.keyCode != scene::Key::Down)
        return false;
    const int next = indexAfterKey(event.keyCode);
    // Compared before the selection moves; at either end the key is reported as unused.
    const bool moves = next != selectedIndex_;
    setSelectedIndex(next);
    scrollToIndex(next);
    return moves;
}

void List::onRowChanged(const scene::Event& event) {
    const auto& row = static_cast<const ItemRenderer&>(*event.currentTarget);
    if (row.isSelected())
        setSelectedIndex(row.index());
    else if (row.index() == selectedIndex_)
        setSelectedIndex(NO_SELECTION);
}

} // namespace toolkit
