#pragma once

#include "toolkit/List.hpp"

namespace toolkit {

/// A button that shows one of several items and drops down a list of them all. It sends "change" when the selection
/// changes, which it also does while the keys move through the open list.
class PickerList : public Control {
public:
    static constexpr std::string_view BUTTON_STYLE_NAME = "picker-list-button";

    PickerList();

    /// The selection stays at its index if there still is one, and goes to the first item otherwise.
    void setItems(std::vector<ListItem> items);

    int selectedIndex() const { return selectedIndex_; }
    /// An index that names no item clears the selection.
    void setSelectedIndex(int index);
    const ListItem* selectedItem() const { return selectedIndex_ < 0 ? nullptr : &items_[selectedIndex_]; }

    /// Makes the drop-down list, each time it opens.
    void setListFactory(const Factory<List>& factory) { setStyle(listFactory_, factory); }

    bool isOpen() const { return list_ != nullptr; }
    void openList();
    void closeList();

    void showFocus() override;
    void hideFocus() override;
    bool handleKey(const scene::KeyboardEvent& event) override;
    std::type_index styleClass() const override { return typeid(PickerList); }

protected:
    void commitProperties() override;
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;
    void onDispose() override;

private:
    void toggleList();
    void placeList();
    void onListChanged();
    void onStageTouch(const scene::TouchEvent& event);

    std::shared_ptr<Button> button_;
    std::shared_ptr<List> list_;
    Styled<Factory<List>> listFactory_;
    std::vector<ListItem> items_;
    int selectedIndex_ = List::NO_SELECTION;
};

} // namespace toolkit
