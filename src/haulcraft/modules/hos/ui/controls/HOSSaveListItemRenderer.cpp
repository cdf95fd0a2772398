/*
 * Fills one row of a save list from its record, whose type decides the label's style and whether
 * the edit and delete icons show. initialize() pins the icons to the right edge once, while
 * commitData() sets the text, the divider and the label's right edge for the record at hand.
 */
#include "haulcraft/modules/hos/ui/controls/HOSSaveListItemRenderer.hpp"

#include "haulcraft/modules/hos/HOSSaveData.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "scene/Quad.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::hos {

namespace {

using toolkit::Anchor;
using enum HOSSaveData::Type;

// In units of the row padding: 1.25 * 12 puts 15 above and below the label, and 1.25 * 10 puts
// 12.5 there on an ultra-wide screen.
constexpr double VERTICAL_PADDINGS = 1.25;

double rowPadding() {
    return Device::isUltraWidescreenAspectRatio() ? 10 : 12;
}

int iconSize() {
    return Device::isUltraWidescreenAspectRatio() ? 16 : 20;
}

} // namespace

HOSSaveListItemRenderer::HOSSaveListItemRenderer() : SaveListItemRenderer(rowPadding(), iconSize()) {
    setWidth(ITEM_WIDTH);
}

void HOSSaveListItemRenderer::initialize() {
    SaveListItemRenderer::initialize();
    btnDelete_->setLayoutData({.right = padding_, .verticalCenter = 0});
    // Anchored to the delete button, so it keeps one padding to the left of it.
    btnEdit_->setLayoutData({.right = Anchor{padding_, btnDelete_}, .verticalCenter = 0});
}

void HOSSaveListItemRenderer::commitData() {
    const HOSSaveData* record = data<HOSSaveData>();
    // A row without a record counts as an empty save, which leaves a blank label and no icons.
    const HOSSaveData::Type type = record ? record->type : EMPTY_SAVE;
    lblName_->setText(record ? item().label : "");
    lblName_->setStyleName(type == EMPTY_SAVE ? StyleNames::ITALIC_LABEL
                           : type == PRESET   ? StyleNames::BOLD_LABEL
                                              : "");
    divider_->setVisible(record && record->saveIndex != 0);
    if (type == USER_SAVE)
        showButtons();
    else
        hideButtons();

    // A long name wraps before it reaches the icons.
    const double margin = VERTICAL_PADDINGS * padding_;
    const Anchor right = type == USER_SAVE ? Anchor{0, btnEdit_} : Anchor{0};
    lblName_->setLayoutData({.left = padding_, .right = right, .top = margin, .bottom = margin});
}

} // namespace haulcraft::hos
