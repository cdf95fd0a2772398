/*
 * Builds the row of a save slot and tells a tap on the row from a tap on its icons. The base class
 * tracks the touch and calls touchBegan and touchEnded, where touches on an icon are filtered out.
 * Icon presses leave as bubbling events with the row's record, row taps as a plain confirmation.
 */
#include "haulcraft/shared/controls/SaveListItemRenderer.hpp"

#include "haulcraft/shared/theme/StyleNames.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Image.hpp"

namespace haulcraft {

void SaveListItemRenderer::initialize() {
    SelectableListItemRenderer::initialize();
    divider_ = addNew<scene::Quad>(5, 2, 0xCCCCCC);
    lblName_ = addNew<toolkit::Label>();
    lblName_->setWordWrap(true);
    btnEdit_ = addButton("EditIcon", iconSize_);
    btnDelete_ = addButton("DeleteIcon", iconSize_);
    forwardPress(*btnEdit_, SaveLoadEvent::PRESSED_EDIT);
    forwardPress(*btnDelete_, SaveLoadEvent::PRESSED_DELETE);
}

void SaveListItemRenderer::layOut(const scene::Rect& inner) {
    SelectableListItemRenderer::layOut(inner);
    divider_->setWidth(area().width);
}

void SaveListItemRenderer::touchBegan(const scene::Touch& touch) {
    // Without the base call no touch ID is stored, so the base ignores the rest of a touch that
    // began on an icon.
    if (!isOnIcon(touch))
        SelectableListItemRenderer::touchBegan(touch);
}

void SaveListItemRenderer::touchEnded(const scene::Touch& touch) {
    // A touch that began on the row but ends over an icon, or off the row, chooses nothing.
    if (!touch.isOver(*this) || isOnIcon(touch))
        return;
    // Must come before the event, which carries no record: its listeners look at the selection.
    setSelected(true);
    bubbleEvent(SaveLoadEvent::CONFIRM_SELECTION);
}

std::shared_ptr<toolkit::Button> SaveListItemRenderer::addButton(std::string_view iconTextureName, int iconSize) {
    const auto icon = scene::make<scene::Image>(quillon::AssetLoader::assets().getTexture(iconTextureName));
    icon->setSize(iconSize, iconSize);
    auto button = addNew<toolkit::Button>("", StyleNames::ICON_BUTTON);
    button->setIcon(icon);
    button->validate();
    return button;
}

void SaveListItemRenderer::forwardPress(toolkit::Button& button, SaveLoadEvent::Type type) {
    // The record is read at the press, not here, so the event carries whatever item the row shows
    // by then.
    button.addEventListener(scene::Event::TRIGGERED, this,
                            [this, type] { bubbleEvent(type, {.saveData = item().data}); });
}

void SaveListItemRenderer::setButtonsVisible(bool visible) {
    btnEdit_->setVisible(visible);
    btnDelete_->setVisible(visible);
}

bool SaveListItemRenderer::isOnIcon(const scene::Touch& touch) {
    return dynamic_cast<toolkit::Button*>(hitTest(touch.location(*this))) != nullptr;
}

} // namespace haulcraft
