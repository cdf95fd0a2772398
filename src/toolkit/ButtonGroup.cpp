/*
 * Builds one button per item and answers a press by running the item's own action first and then
 * sending the group's event.
 */
#include "toolkit/ButtonGroup.hpp"

namespace toolkit {

void ButtonGroup::setItems(const std::vector<ButtonItem>& items) {
    disposeChildren();
    buttons_.clear();
    for (const ButtonItem& item : items) {
        buttons_.push_back(addNew<Button>(item.label, buttonStyleName_));
        // The listener holds its own copy of the item, so the caller's list need not outlive this
        // call.
        buttons_.back()->addEventListener(scene::Event::TRIGGERED, this, [this, item] { onPress(item); });
    }
}

void ButtonGroup::setButtonStyleName(std::string_view name) {
    buttonStyleName_ = name;
    for (const auto& button : buttons_)
        button->setStyleName(name);
}

void ButtonGroup::onPress(const ButtonItem& item) {
    item.triggered();
    dispatchEvent(ButtonGroupEvent::TRIGGERED, {.item = item});
}

} // namespace toolkit
