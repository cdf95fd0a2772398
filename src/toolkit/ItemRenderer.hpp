#pragma once

#include "scene/Texture.hpp"
#include "toolkit/LayoutGroup.hpp"

#include <any>

namespace toolkit {

/// What one row of a list stands for.
struct ListItem {
    std::string label;
    /// The owner's record.
    std::any data;
    scene::TexturePtr icon;
};

/// The base of a list's rows. It sends "change" when its selection changes, and its list follows; a row that is
/// tapped sends a bubbling "triggered".
class ItemRenderer : public LayoutGroup {
public:
    const ListItem& item() const { return item_; }
    int index() const { return index_; }
    /// Rows are reused: the list calls this again whenever its items change. The row is then styled again.
    void setItem(ListItem item, int index);

    /// The item's record, or null when it is of another class.
    template <class T>
    const T* data() const {
        return std::any_cast<T>(&item_.data);
    }

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);

    State state() const override { return withSelection(LayoutGroup::state(), selected_); }
    std::type_index styleClass() const override { return typeid(ItemRenderer); }

protected:
    /// Shows the item. It runs once the row is initialised, and whenever it gets an item after that.
    virtual void commitData() {}

    void commitProperties() override;
    scene::DisplayObject* hitTestContent(scene::Point point) override { return Control::hitTestContent(point); }

private:
    ListItem item_;
    int index_ = -1;
    bool selected_ = false;
    bool itemChanged_ = false;
};

} // namespace toolkit
