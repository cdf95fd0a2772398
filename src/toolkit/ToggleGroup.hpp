#pragma once

#include "toolkit/ToggleButton.hpp"

namespace toolkit {

/// Toggle buttons of which exactly one is selected, as long as there are any. It sends "change" when that is another.
class ToggleGroup final : public scene::EventDispatcher {
public:
    /// The first item is selected as it joins, without a "change".
    void addItem(const std::shared_ptr<ToggleButton>& item);
    /// Removing the selected item selects the one that takes its place, or the last.
    void removeItem(ToggleButton& item);
    /// Sends no "change".
    void removeAllItems();

    /// -1 while there are no items.
    int selectedIndex() const;
    /// Ignores an index that names no item.
    void setSelectedIndex(int index);

private:
    void onItemChanged(const scene::Event& event);
    void release(ToggleButton& item);

    std::vector<std::shared_ptr<ToggleButton>> items_;
    ToggleButton* selected_ = nullptr;
};

} // namespace toolkit
