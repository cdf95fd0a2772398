/*
 * Lays out one row for a folder entry, with a thin line along its bottom. commitData() fills the
 * parts, measureContent() finds the height that the wrapped name needs, and layOut() places them.
 * The date keeps its full width and the name gets what is left.
 */
#include "haulcraft/modules/parking/ui/controls/FileListItemRenderer.hpp"

#include "haulcraft/shared/theme/StyleNames.hpp"
#include "platform/Files.hpp"
#include "quillon/files/AssetLoader.hpp"

#include <algorithm>
#include <cmath>

namespace haulcraft::parking {
namespace {

constexpr double ICON_SIZE = 32;
constexpr double GAP = 14;
constexpr double DIVIDER_HEIGHT = 1;
constexpr scene::Color DIVIDER_COLOR = 0xCCCCCC;

} // namespace

void FileListItemRenderer::initialize() {
    SelectableListItemRenderer::initialize();
    folderIcon_ = addNew<scene::Image>(quillon::AssetLoader::assets().getTexture("FolderIcon"), scene::BLACK);
    folderIcon_->setSize(ICON_SIZE, ICON_SIZE * folderIcon_->height() / folderIcon_->width());
    lblName_ = addNew<toolkit::Label>();
    lblName_->setWordWrap(true);
    lblDate_ = addNew<toolkit::Label>();
    divider_ = addNew<scene::Quad>(1, DIVIDER_HEIGHT, DIVIDER_COLOR);
    // The parts let touches through to the row, which is what gets selected.
    for (const auto& part : std::initializer_list<scene::DisplayObject*>{folderIcon_.get(), lblName_.get(),
                                                                         lblDate_.get(), divider_.get()})
        part->setTouchable(false);
}

void FileListItemRenderer::commitData() {
    const auto* entry = data<platform::FolderEntry>();
    // A row without an entry shows blank texts and no icon. A hidden icon still keeps its space,
    // so the names of files and folders line up.
    folderIcon_->setVisible(entry && entry->isFolder);
    lblName_->setText(entry ? entry->path.filename().string() : "");
    lblDate_->setText(entry ? platform::shortDateTimeText(entry->modified) : "");
    invalidate();
}

scene::Size FileListItemRenderer::measureContent(double maxWidth) {
    const double dateWidth = lblDate_->preferredWidth();
    // In a row 400 wide with a date of 100, this is 32 + 100 + 28 = 160, which leaves 240 for the
    // name. Without a width limit the name takes its preferred width.
    const double besides = ICON_SIZE + dateWidth + 2 * GAP;
    const double nameWidth = std::isfinite(maxWidth) ? std::max(0.0, maxWidth - besides) : lblName_->preferredWidth();
    const double height =
        std::max({ICON_SIZE, lblName_->preferredHeight(nameWidth), lblDate_->preferredHeight(dateWidth)});
    return {nameWidth + besides, height};
}

void FileListItemRenderer::layOut(const scene::Rect& inner) {
    const double dateWidth = lblDate_->preferredWidth();
    lblDate_->fitTo({dateWidth, lblDate_->preferredHeight(dateWidth)});
    lblDate_->setPosition(inner.right() - dateWidth, inner.y + (inner.height - lblDate_->height()) / 2);

    const double nameLeft = inner.x + ICON_SIZE + GAP;
    // Must come to the same width as in measureContent(), or the name would wrap differently from
    // the height measured for it.
    const double nameWidth = std::max(0.0, lblDate_->x() - GAP - nameLeft);
    lblName_->fitTo({nameWidth, lblName_->preferredHeight(nameWidth)});
    lblName_->setPosition(nameLeft, inner.y + (inner.height - lblName_->height()) / 2);
    folderIcon_->setPosition(inner.x, inner.y + (inner.height - folderIcon_->height()) / 2);

    // Uses the whole row's area rather than inner, so the line also runs through any padding.
    divider_->setWidth(area().width);
    divider_->setPosition(0, area().height - DIVIDER_HEIGHT);
}

} // namespace haulcraft::parking
