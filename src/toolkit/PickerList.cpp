/*
 * Pairs a button with a list that exists only while it is open and lies on the stage as a pop-up,
 * not as a child. The picker holds the items and the selection and copies them into each new list.
 * From then on either side passes a changed index to the other, which ends once both agree. The
 * focus stays on the picker, which offers keys to the button first and then to the open list.
 */
#include "toolkit/PickerList.hpp"

#include "scene/Engine.hpp"
#include "toolkit/LayoutItem.hpp"
#include "toolkit/Toolkit.hpp"

namespace toolkit {

PickerList::PickerList() : button_(addNew<Button>("", BUTTON_STYLE_NAME)) {
    setFocusEnabled(true);
    button_->setFocusEnabled(false);
    button_->addEventListener(scene::Event::TRIGGERED, this, &PickerList::toggleList);
    addEventListener(scene::Event::REMOVED_FROM_STAGE, this, &PickerList::closeList);
    addEventListener(FOCUS_OUT, this, &PickerList::closeList);
}

void PickerList::setItems(std::vector<ListItem> items) {
    closeList();
    items_ = std::move(items);
    // The label has to be renewed even if the index stays, as the item behind it may differ.
    invalidate();
    // Index 2 in a list cut to two items becomes 0; with no items 0 names nothing either, and the
    // selection is cleared.
    setSelectedIndex(selectedIndex_ >= 0 && selectedIndex_ < std::ssize(items_) ? selectedIndex_ : 0);
}

void PickerList::setSelectedIndex(int index) {
    if (!change(selectedIndex_, index >= 0 && index < std::ssize(items_) ? index : List::NO_SELECTION))
        return;
    if (list_)
        list_->setSelectedIndex(selectedIndex_);
    dispatchEvent(scene::Event::CHANGE);
}

void PickerList::openList() {
    if (list_ || !stage())
        return;
    FocusManager::instance().setFocus(this);
    list_ = makePart(listFactory_.value);
    list_->setFocusEnabled(false);
    list_->setFocusOwner(this);
    list_->setItems(items_);
    list_->setSelectedIndex(selectedIndex_);
    list_->addEventListener(scene::Event::CHANGE, this, &PickerList::onListChanged);
    list_->addEventListener(scene::Event::TRIGGERED, this, &PickerList::closeList);
    scene::mainStage().addEventListener(scene::TouchEvent::TOUCH, this, &PickerList::onStageTouch);
    PopUpManager::instance().addPopUp(list_, {.isModal = false, .isCentered = false});
    placeList();
    // Comes after placeList, because the scroll range depends on the list's size; 0 seconds shows
    // the row at once.
    list_->scrollToIndex(selectedIndex_, 0);
}

void PickerList::closeList() {
    if (!list_)
        return;
    // onStageTouch dereferences list_, so it must not be called once that is null.
    scene::mainStage().removeEventListener(scene::TouchEvent::TOUCH, this, &PickerList::onStageTouch);
    std::exchange(list_, nullptr)->dispose();
}

void PickerList::toggleList() {
    if (isOpen())
        closeList();
    else
        openList();
}

// Below the button, unless it does not fit there and there is more room above.
void PickerList::placeList() {
    constexpr double STAGE_MARGIN = 4;
    validate();
    const scene::Rect room = scene::mainStage().area().inflated(-STAGE_MARGIN, -STAGE_MARGIN);
    const scene::Rect button = getBounds(scene::mainStage());
    const LayoutItem item(*list_);
    const double width = std::min(std::max(button.width, item.preferredWidth()), room.width);
    const double needed = item.preferredHeight(width);
    const double below = room.bottom() - button.bottom();
    const double above = button.y - room.y;
    // With a stage from 0 to 600 and a button from 500 to 540, 56 units remain below and 496
    // above: a list of 300 goes up, one of 50 goes down.
    const bool dropsDown = needed <= below || below >= above;
    const double height = std::min(needed, dropsDown ? below : above);
    list_->setSize(width, height);
    item.place(
        {std::min(button.x, room.right() - width), dropsDown ? button.bottom() : button.y - height, width, height});
}

void PickerList::onListChanged() {
    setSelectedIndex(list_->selectedIndex());
}

void PickerList::onStageTouch(const scene::TouchEvent& event) {
    // A touch on the picker is left to the button, whose trigger toggles the list; closing here as
    // well would let it open again.
    if (event.touch.phase == scene::TouchPhase::Began && !event.getTouch(*list_) && !event.getTouch(*this))
        closeList();
}

void PickerList::showFocus() {
    Control::showFocus();
    button_->showFocus();
}

void PickerList::hideFocus() {
    Control::hideFocus();
    button_->hideFocus();
}

bool PickerList::handleKey(const scene::KeyboardEvent& event) {
    if (button_->handleKey(event))
        return true;
    // Tab is passed on even while the list is open; other keys end here, also when the list makes
    // no use of them.
    if (!isOpen() || event.keyCode == scene::Key::Tab)
        return false;
    if (event.isEscapeOrBack())
        closeList();
    else
        list_->handleKey(event);
    return true;
}

void PickerList::commitProperties() {
    button_->setLabel(selectedItem() ? selectedItem()->label : "");
    button_->setEnabled(isEnabled());
}

scene::Size PickerList::measureContent(double maxWidth) {
    return LayoutItem(*button_).preferredSize(maxWidth);
}

void PickerList::layOut(const scene::Rect& inner) {
    LayoutItem(*button_).place(inner);
}

void PickerList::onDispose() {
    closeList();
    Control::onDispose();
}

} // namespace toolkit
