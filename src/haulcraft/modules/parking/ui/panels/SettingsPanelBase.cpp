/*
 * Gives the settings panels their shared frame, rows, visibility and key handling. Subclasses
 * build their rows through addPickerRow and addRow, which collect the captions that
 * commitProperties later brings to one width. Setting the visibility also moves the focus, sends
 * the show or hide event and switches the key listener. Escape passes through onKeyDown to
 * onEscape, which deals with an open list before it asks for the panel to be closed.
 */
#include "haulcraft/modules/parking/ui/panels/SettingsPanelBase.hpp"

#include "haulcraft/modules/parking/events/SettingsPanelEvent.hpp"
#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Engine.hpp"
#include "scene/Image.hpp"
#include "toolkit/FocusManager.hpp"
#include "toolkit/Label.hpp"
#include "toolkit/PickerList.hpp"

namespace haulcraft::parking {
namespace {

// The part of the texture that stretches with the panel. The strips outside it, 4 wide at the left
// and top, keep their thickness.
constexpr scene::Rect FRAME_GRID{4, 4, 52, 52};
constexpr double PADDING = 20;
constexpr double GAP = 14;

} // namespace

SettingsPanelBase::SettingsPanelBase()
    : LayoutGroup(toolkit::VerticalLayout{.gap = GAP}), picker_(scene::make<toolkit::PickerList>()) {
    const auto frame = scene::make<scene::Image>(quillon::AssetLoader::assets().getTexture("StrokedRectangle2px"));
    frame->setScale9Grid(FRAME_GRID);
    setBackground(frame);
    setPadding(PADDING);
}

void SettingsPanelBase::setVisible(bool visible) {
    LayoutGroup::setVisible(visible);
    if (visible) {
        clearFocus();
        // The touch or key that opened the panel may still move the focus.
        scene::animationClock().delayCall(0, {this, &SettingsPanelBase::clearFocus});
    } else {
        // Closed here, so that the panel does not come back with its list open.
        picker_->closeList();
        toolkit::FocusManager::instance().refresh();
    }
    bubbleEvent(visible ? SettingsPanelEvent::SHOW : SettingsPanelEvent::HIDE);
    SharedKeyboardController::instance().setKeyDownListener(visible, this, &SettingsPanelBase::onKeyDown,
                                                            KeyPriority::SETTINGS_PANEL);
}

toolkit::Label& SettingsPanelBase::addRow(const std::string& caption, const Children& controls) {
    const auto row =
        addNew<LayoutGroup>(toolkit::HorizontalLayout{.gap = GAP, .verticalAlign = toolkit::Alignment::Center});
    captions_.push_back(row->addNew<toolkit::Label>(caption));
    for (const auto& control : controls)
        row->addChild(control);
    // The reference outlives later growth of captions_, since the vector holds pointers and not
    // the labels themselves.
    return *captions_.back();
}

void SettingsPanelBase::addPickerRow(const std::string& caption, double pickerWidth, Children beside) {
    picker_->setWidth(pickerWidth);
    // The picker goes in front, so it stands left of the extra controls.
    beside.insert(beside.begin(), picker_);
    addRow(caption, beside);
}

std::string SettingsPanelBase::pickedLabel() const {
    return picker_->selectedItem() ? picker_->selectedItem()->label : "";
}

bool SettingsPanelBase::onKeyDown(scene::KeyboardEvent& event) {
    if (event.isEscapeOrBack()) {
        event.swallow();
        onEscape();
        return true;
    }
    // These only move the focus, and must not start a drive.
    return event.keyCode == scene::Key::Up || event.keyCode == scene::Key::Down;
}

void SettingsPanelBase::commitProperties() {
    double widest = 0;
    // Two passes, because the widest caption must be known before any is set. Captions of 90, 140
    // and 110 all get a minimum of 140, so the controls after them start at the same x.
    for (const auto& caption : captions_)
        widest = std::max(widest, caption->preferredWidth());
    for (const auto& caption : captions_)
        caption->setMinWidth(widest);
}

void SettingsPanelBase::clearFocus() {
    toolkit::FocusManager::instance().setFocus(nullptr);
}

void SettingsPanelBase::onEscape() {
    // The first Escape only closes an open list and returns the focus to the picker; the next one
    // asks for the panel to close.
    if (!picker_->isOpen())
        return dispatchEvent(scene::Event::CLOSE);
    picker_->closeList();
    picker_->showFocus();
}

} // namespace haulcraft::parking
