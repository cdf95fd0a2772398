/*
 * Keeps one button selected by listening to each button's own "change" and correcting the others.
 * The new choice is stored before the old button is switched off, so the "change" this causes
 * finds the group settled and ends there.
 */
#include "toolkit/ToggleGroup.hpp"

namespace toolkit {

void ToggleGroup::addItem(const std::shared_ptr<ToggleButton>& item) {
    items_.push_back(item);
    if (!selected_)
        selected_ = item.get();
    item->inGroup_ = true;
    item->setSelected(item.get() == selected_);
    // Listening starts only now, so the selection set on joining does not come back as a change.
    item->addEventListener(scene::Event::CHANGE, this, &ToggleGroup::onItemChanged);
}

void ToggleGroup::removeItem(ToggleButton& item) {
    const int index = selectedIndex();
    release(item);
    std::erase_if(items_, [&](const auto& other) { return other.get() == &item; });
    if (selected_ != &item)
        return;
    selected_ = nullptr;
    // With the last of three removed, index 2 becomes 1; with none left it becomes -1, which is
    // ignored.
    setSelectedIndex(std::min(index, static_cast<int>(items_.size()) - 1));
}

void ToggleGroup::removeAllItems() {
    for (const auto& item : std::exchange(items_, {}))
        release(*item);
    selected_ = nullptr;
}

int ToggleGroup::selectedIndex() const {
    const auto found = std::ranges::find_if(items_, [&](const auto& item) { return item.get() == selected_; });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ToggleGroup::setSelectedIndex(int index) {
    if (index >= 0 && index < static_cast<int>(items_.size()))
        items_[index]->setSelected(true);
}

void ToggleGroup::onItemChanged(const scene::Event& event) {
    auto* item = static_cast<ToggleButton*>(event.currentTarget);
    // The chosen button was switched off directly, so it goes on again. That sends a second
    // "change", which ends here because the value no longer differs.
    if (item == selected_)
        return item->setSelected(true);
    if (!item->isSelected())
        return;
    if (ToggleButton* previous = std::exchange(selected_, item))
        previous->setSelected(false);
    dispatchEvent(scene::Event::CHANGE);
}

void ToggleGroup::release(ToggleButton& item) {
    item.inGroup_ = false;
    item.removeEventListeners(this);
}

} // namespace toolkit
