#pragma once

#include "toolkit/ItemRenderer.hpp"
#include "toolkit/ScrollContainer.hpp"

namespace toolkit {

/// A scrolling column of rows, of which at most one is selected. It sends "change" when the selection changes.
class List : public ScrollContainer {
public:
    static constexpr int NO_SELECTION = -1;

    List();

    const std::vector<ListItem>& items() const { return items_; }
    int itemCount() const { return static_cast<int>(items_.size()); }
    /// The selection stays at its index if there still is one, and is cleared otherwise.
    void setItems(std::vector<ListItem> items);

    int selectedIndex() const { return selectedIndex_; }
    /// An index that names no row clears the selection.
    void setSelectedIndex(int index);
    /// Null while nothing is selected.
    const ListItem* selectedItem() const { return selectedIndex_ < 0 ? nullptr : &items_[selectedIndex_]; }

    /// Both are to be set before the items. Without a factory the rows are `TextItemRenderer`s.
    void setItemRendererFactory(Factory<ItemRenderer> factory) { rowFactory_ = std::move(factory); }
    void setItemStyleName(std::string_view name) { rowStyleName_ = name; }
    ItemRenderer& row(int index) const { return *rows_.at(index); }

    /// The row that Up or Down leads to from the selection, within the first and the last.
    int indexAfterKey(scene::Key key) const;
    void scrollToIndex(int index, double seconds = SCROLL_SECONDS);

    bool handleKey(const scene::KeyboardEvent& event) override;
    bool keepsFocusFromChildren() const override { return true; }
    std::type_index styleClass() const override { return typeid(List); }

private:
    void addRow();
    void onRowChanged(const scene::Event& event);

    std::vector<ListItem> items_;
    std::vector<std::shared_ptr<ItemRenderer>> rows_;
    Factory<ItemRenderer> rowFactory_;
    std::string rowStyleName_;
    int selectedIndex_ = NO_SELECTION;
};

} // namespace toolkit
