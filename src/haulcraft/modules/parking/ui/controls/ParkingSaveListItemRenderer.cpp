/*
 * Fills one row of a save list, with the name at the left and a group of icon buttons at the
 * right. The base class's `initialize` runs first, then the remaining buttons join the group and
 * get their press events and tooltips. `commitData` then runs on the item's data: it picks the
 * buttons for the save's type, measures the group and gives the name the width left over. A row
 * without data is treated as an empty slot.
 */
#include "haulcraft/modules/parking/ui/controls/ParkingSaveListItemRenderer.hpp"

#include "haulcraft/modules/parking/ReplaySwitches.hpp"
#include "haulcraft/modules/parking/recording/SaveData.hpp"
#include "haulcraft/modules/parking/ui/controls/TooltipDecorator.hpp"
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::parking {

namespace {

constexpr double ICON_SIZE = 45;
/// The name's margins above and below, in paddings.
constexpr double NAME_MARGIN = 1.35;

int iconSize() {
    // Scales with the theme: at a scale of 2 the icons come to 90.
    return platform::toInt(ICON_SIZE * BaseRoadmereTheme::instance().themeScale());
}

} // namespace

ParkingSaveListItemRenderer::ParkingSaveListItemRenderer() : SaveListItemRenderer(PADDING, iconSize()) {
    setWidth(ITEM_WIDTH);
}

void ParkingSaveListItemRenderer::initialize() {
    // Has to come first, since `btnEdit_` and `btnDelete_` are dereferenced right after it.
    SaveListItemRenderer::initialize();
    TooltipDecorator::addTooltip(*btnEdit_, "Edit Name");
    TooltipDecorator::addTooltip(*btnDelete_, "Delete");
    btnImport_ = addButton("ImportIcon", "Import");
    btnExport_ = addButton("ExportIcon", "Export");
    btnInfo_ = addButton("InfoIcon", "Information");
    forwardPress(*btnImport_, SaveLoadEvent::PRESSED_IMPORT);
    forwardPress(*btnExport_, SaveLoadEvent::PRESSED_EXPORT);
    forwardPress(*btnInfo_, SaveLoadEvent::PRESSED_INFO);
    lgButtons_->setLayoutData({.right = padding_, .verticalCenter = 0});
}

void ParkingSaveListItemRenderer::commitData() {
    const SaveData* row = data<SaveData>();
    const SaveType type = row ? row->type : SaveType::EMPTY_SAVE;
    lblName_->setText(row ? row->listName() : "");
    lblName_->setStyleName(type == SaveType::EMPTY_SAVE ? StyleNames::LARGE_ITALIC_LABEL
                                                        : toolkit::Label::HEADING_STYLE_NAME);
    // The first row has nothing above it to be divided from.
    divider_->setVisible(index() != 0);

    const bool stored = type == SaveType::USER_SAVE;
    btnEdit_->setVisible(stored);
    btnDelete_->setVisible(stored);
    btnInfo_->setVisible(type != SaveType::EMPTY_SAVE);
    btnImport_->setVisible(ParkingConstants::ALLOW_REPLAY_IMPORT && type != SaveType::PRESET);
    // `stored` also guards `row`: a null row counts as EMPTY_SAVE, so `row->recording()` is not
    // reached.
    btnExport_->setVisible(ParkingConstants::ALLOW_REPLAY_EXPORT && stored && row->recording());
    // A hidden button would otherwise still take up its place and gap in the group.
    for (const auto& button : {btnEdit_, btnDelete_, btnImport_, btnExport_, btnInfo_})
        button->setIncludeInLayout(button->visible());

    // The name keeps to the left, and a long one wraps before it reaches the buttons.
    lgButtons_->validate();
    const double buttons = type == SaveType::EMPTY_SAVE ? 0 : lgButtons_->width() + BUTTON_GAP;
    // With a `padding_` of 14 and a group 200 wide, the name gets 580 - 28 - 214 = 338.
    lblName_->setMaxWidth(ITEM_WIDTH - 2 * padding_ - buttons);
    const double margin = PADDING * NAME_MARGIN * BaseRoadmereTheme::instance().themeScale();
    lblName_->setLayoutData({.left = padding_, .top = margin, .bottom = margin});
}

std::shared_ptr<toolkit::Button> ParkingSaveListItemRenderer::addButton(std::string_view iconTextureName,
                                                                        int iconSize) {
    // Made on first use, so the group exists whichever button is added first, even one added
    // during the base class's `initialize`.
    if (!lgButtons_)
        lgButtons_ = addNew<toolkit::LayoutGroup>(
            toolkit::HorizontalLayout{.gap = BUTTON_GAP, .verticalAlign = toolkit::Alignment::Center});
    auto button = SaveListItemRenderer::addButton(iconTextureName, iconSize);
    lgButtons_->addChild(button);
    return button;
}

std::shared_ptr<toolkit::Button> ParkingSaveListItemRenderer::addButton(std::string_view iconTextureName,
                                                                        const std::string& tooltip) {
    auto button = addButton(iconTextureName, iconSize_);
    TooltipDecorator::addTooltip(*button, tooltip);
    return button;
}

} // namespace haulcraft::parking
