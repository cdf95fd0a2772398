/*
 * Shows one folder at a time and lets the user walk through folders until a file is chosen. The
 * navigation buttons only ask browser_ to move; its DIRECTORY_CHANGED event then runs
 * showListing(), which rebuilds the rows, the path and the state of the back and forward buttons.
 * Taps and keys both end in choose(), which opens a folder or, for a file, stores the current
 * folder and bubbles the selection.
 */
#include "haulcraft/modules/parking/ui/controls/FileBrowserUI.hpp"

#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ui/controls/FileListItemRenderer.hpp"
#include "haulcraft/modules/parking/ui/controls/SortingButton.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "quillon/hostfilebrowser/FileNavigationEvent.hpp"
#include "quillon/hostfilebrowser/FileSelectionEvent.hpp"

#include <algorithm>

namespace haulcraft::parking {
namespace {

using quillon::SortingMode;

/// The only files that can be imported.
constexpr const char* REPLAY_IMPORT_EXTENSION = "dkx";

constexpr const char* EMPTY_FOLDER_TEXT = "No folders or replay files here";

constexpr double MARGIN = 10;
constexpr double GAP = 10;
constexpr double FOLDER_ICON_SIZE = 36;
constexpr double NAVIGATION_ICON_SIZE = 28;
constexpr double SEPARATOR_HEIGHT = 1;
constexpr scene::Color SEPARATOR_COLOR = 0xCCCCCC;

// Without a stored folder the starting place is left to FileBrowser.
std::optional<std::filesystem::path> storedFolder() {
    if (auto path = ParkingSave::lastFileBrowseDirectory())
        return std::filesystem::path(*path);
    return std::nullopt;
}

void place(toolkit::Control& control, scene::Point topLeft) {
    // Validating settles the control's size, which layOut() reads after placing the sort buttons.
    control.validate();
    control.setPosition(topLeft);
}

} // namespace

FileBrowserUI::FileBrowserUI() : browser_(scene::makeOwned<quillon::FileBrowser>(storedFolder())) {
    browser_->setWhitelistedExtensions({REPLAY_IMPORT_EXTENSION});
    browser_->addEventListener(quillon::FileNavigationEvent::DIRECTORY_CHANGED, this, &FileBrowserUI::showListing);
}

void FileBrowserUI::initialize() {
    LayoutGroup::initialize();
    folderIcon_ = addNew<scene::Image>(quillon::AssetLoader::assets().getTexture("OpenFolderIcon"), scene::BLACK);
    // The height follows the texture's proportions: one of 72 by 60 becomes 36 by 30.
    folderIcon_->setSize(FOLDER_ICON_SIZE, FOLDER_ICON_SIZE * folderIcon_->height() / folderIcon_->width());
    lblPath_ = addNew<toolkit::Label>("", StyleNames::BOLD_LABEL);
    lblPath_->setWordWrap(true);
    btnUp_ = addNavigationButton("UpButton", &FileBrowserUI::onPressUp);
    btnBack_ = addNavigationButton("BackButton", &FileBrowserUI::onPressBack);
    btnForward_ = addNavigationButton("ForwardButton", &FileBrowserUI::onPressForward);
    separator_ = addNew<scene::Quad>(1, SEPARATOR_HEIGHT, SEPARATOR_COLOR);

    btnName_ = addNew<SortingButton>("File Name");
    btnName_->setIsActive(true);
    btnName_->addEventListener(scene::Event::TRIGGERED, this, &FileBrowserUI::onPressName);
    btnDate_ = addNew<SortingButton>("Date");
    btnDate_->addEventListener(scene::Event::TRIGGERED, this, &FileBrowserUI::onPressDate);

    list_ = scene::make<toolkit::List>();
    list_->setStyleName(StyleNames::NO_BACKGROUND_LIST);
    addChild(list_);
    list_->setItemRendererFactory([] { return scene::make<FileListItemRenderer>(); });
    list_->addEventListener(scene::Event::TRIGGERED, this, &FileBrowserUI::onRowTriggered);
    lblEmpty_ = addNew<toolkit::Label>(EMPTY_FOLDER_TEXT, StyleNames::ITALIC_LABEL);
    // Fills the list now, since showListing() skips any folder change that comes before the list
    // exists.
    showListing();
}

void FileBrowserUI::layOut(const scene::Rect& inner) {
    const double pathBottom = layOutPathRow(inner);
    separator_->setPosition(inner.x, pathBottom + GAP);
    separator_->setWidth(inner.width);

    const double sortTop = separator_->y() + SEPARATOR_HEIGHT + GAP / 2;
    place(*btnName_, {inner.x + MARGIN, sortTop});
    // The width is needed to set the button against the right edge, before place() would validate
    // it.
    btnDate_->validate();
    place(*btnDate_, {inner.right() - MARGIN - btnDate_->width(), sortTop});

    const double listTop = sortTop + std::max(btnName_->height(), btnDate_->height());
    list_->setPosition(inner.x, listTop);
    // An area too short for the rows above gives the list a height of 0, not a negative one.
    list_->setSize(inner.width, std::max(0.0, inner.bottom() - listTop));
    place(*lblEmpty_, {inner.x + MARGIN, listTop + GAP});
}

/// The folder's icon and path at the left, the navigation buttons at the right; gives the row's bottom.
double FileBrowserUI::layOutPathRow(const scene::Rect& inner) {
    // Buttons are laid from right to left, so "up" ends rightmost. With inner from 0 to 400 and
    // buttons 40 wide, they start at 350, 300 and 250, and buttonsLeft ends at 240. The path
    // starts at 56 and gets 240 - 10 - 56 = 174.
    double buttonsLeft = inner.right() - MARGIN;
    double rowHeight = folderIcon_->height();
    for (const auto& button : {btnUp_, btnForward_, btnBack_}) {
        button->validate();
        buttonsLeft -= button->width();
        button->setPosition(buttonsLeft, inner.y + MARGIN);
        buttonsLeft -= GAP;
        rowHeight = std::max(rowHeight, button->height());
    }
    const double pathLeft = inner.x + MARGIN + folderIcon_->width() + GAP;
    const double pathWidth = std::max(0.0, buttonsLeft - GAP - pathLeft);
    // The path wraps, so its height is known only once the buttons have fixed its width.
    lblPath_->fitTo({pathWidth, lblPath_->preferredHeight(pathWidth)});
    rowHeight = std::max(rowHeight, lblPath_->height());

    // The row's height is final here, so everything can be centred on one line; the buttons'
    // earlier y was provisional.
    const double middle = inner.y + MARGIN + rowHeight / 2;
    folderIcon_->setPosition(inner.x + MARGIN, middle - folderIcon_->height() / 2);
    lblPath_->setPosition(pathLeft, middle - lblPath_->height() / 2);
    for (const auto& button : {btnUp_, btnForward_, btnBack_})
        button->setY(middle - button->height() / 2);
    return inner.y + MARGIN + rowHeight;
}

std::shared_ptr<toolkit::Button> FileBrowserUI::addNavigationButton(std::string_view iconName,
                                                                    void (FileBrowserUI::*onPress)()) {
    const auto icon = scene::make<scene::Image>(quillon::AssetLoader::assets().getTexture(iconName));
    icon->setSize(NAVIGATION_ICON_SIZE, NAVIGATION_ICON_SIZE * icon->height() / icon->width());
    auto button = addNew<toolkit::Button>();
    button->setIcon(icon);
    button->addEventListener(scene::Event::TRIGGERED, this, onPress);
    return button;
}

void FileBrowserUI::showListing() {
    if (!list_)
        return;
    std::vector<toolkit::ListItem> items;
    for (platform::FolderEntry& entry : browser_->getDirectoryListing()) {
        // The name is taken before the entry is moved into the item, after which its path can't be
        // relied on.
        std::string name = entry.path.filename().string();
        items.push_back({.label = std::move(name), .data = std::move(entry)});
    }
    // Cleared before the rows are replaced, so that an index from the old folder can't pick a row
    // of the new one.
    list_->setSelectedIndex(toolkit::List::NO_SELECTION);
    // Has to be asked before items is moved from.
    lblEmpty_->setVisible(items.empty());
    list_->setItems(std::move(items));
    list_->scrollToIndex(0, 0);
    lblPath_->setText(browser_->currentDirectory().string());
    btnBack_->setEnabled(browser_->isBackAvailable());
    btnForward_->setEnabled(browser_->isForwardAvailable());
    // A new path may wrap to a different number of lines and shift everything below it.
    invalidate();
}

void FileBrowserUI::onPressUp() {
    browser_->up();
}

void FileBrowserUI::onPressBack() {
    browser_->back();
}

void FileBrowserUI::onPressForward() {
    browser_->forward();
}

void FileBrowserUI::onPressName() {
    btnName_->setIsActive(true);
    btnDate_->setIsActive(false);
    // Coming from a date order, the first press gives ascending names; further presses alternate.
    const bool ascending = browser_->sortingMode() != SortingMode::FILE_NAME_ASCENDING;
    btnName_->setIsAscending(ascending);
    browser_->setSortingMode(ascending ? SortingMode::FILE_NAME_ASCENDING : SortingMode::FILE_NAME_DESCENDING);
}

void FileBrowserUI::onPressDate() {
    btnDate_->setIsActive(true);
    btnName_->setIsActive(false);
    // Dates begin the other way round from names: the first press gives descending, the next
    // ascending.
    const bool ascending = browser_->sortingMode() == SortingMode::DATE_DESCENDING;
    btnDate_->setIsAscending(ascending);
    browser_->setSortingMode(ascending ? SortingMode::DATE_ASCENDING : SortingMode::DATE_DESCENDING);
}

void FileBrowserUI::moveHighlight(scene::Key key) {
    const int index = list_->indexAfterKey(key);
    list_->setSelectedIndex(index);
    list_->scrollToIndex(index);
}

void FileBrowserUI::chooseHighlighted() {
    // The cast copies the entry. choose() can cause the rows to be replaced while it still holds
    // its argument, so a reference into the item could dangle.
    if (const toolkit::ListItem* item = list_->selectedItem())
        choose(std::any_cast<platform::FolderEntry>(item->data));
}

void FileBrowserUI::onRowTriggered() {
    // The tapped row is read back from the selection, so the list has to select it before it sends
    // TRIGGERED.
    chooseHighlighted();
}

void FileBrowserUI::choose(const platform::FolderEntry& entry) {
    if (entry.isFolder) {
        // With an error code the check gives false instead of throwing, so a folder that can't be
        // examined also just refreshes the listing.
        std::error_code error;
        // A folder that has gone meanwhile leaves the listing as it now is.
        if (std::filesystem::is_directory(entry.path, error))
            browser_->setCurrentDirectory(entry.path);
        else
            showListing();
        return;
    }
    // The folder is stored before the event goes out, because a listener may tear the browser down
    // in response. Nothing that uses this object should follow the event.
    ParkingSave::setLastFileBrowseDirectory(browser_->currentDirectory().string());
    bubbleEvent(quillon::FileSelectionEvent::SELECTED_FILE, quillon::FileSelectionEvent(entry));
}

void FileBrowserUI::onDispose() {
    // The model goes before the base class is disposed, so model() and the press handlers must not
    // be used from here on.
    browser_.reset();
    LayoutGroup::onDispose();
}

} // namespace haulcraft::parking
