#pragma once

#include "quillon/hostfilebrowser/FileBrowser.hpp"
#include "scene/Image.hpp"
#include "scene/Quad.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/Label.hpp"
#include "toolkit/LayoutGroup.hpp"
#include "toolkit/List.hpp"

namespace haulcraft::parking {

class SortingButton;

/// Browses the user's folders for replay files, starting where a file was last chosen. A tap on a folder opens it; a
/// tap on a file remembers its folder and sends the bubbling "selectedFile". The keys move a highlight instead, which
/// Enter chooses.
class FileBrowserUI final : public toolkit::LayoutGroup {
public:
    FileBrowserUI();

    const quillon::FileBrowser& model() const { return *browser_; }
    toolkit::Button& upButton() const { return *btnUp_; }
    toolkit::Button& backButton() const { return *btnBack_; }
    toolkit::Button& forwardButton() const { return *btnForward_; }

    /// Up or Down.
    void moveHighlight(scene::Key key);
    /// Does nothing while nothing is highlighted.
    void chooseHighlighted();

private:
    void initialize() override;
    void layOut(const scene::Rect& inner) override;
    scene::DisplayObject* hitTestContent(scene::Point point) override { return Control::hitTestContent(point); }
    double layOutPathRow(const scene::Rect& inner);

    std::shared_ptr<toolkit::Button> addNavigationButton(std::string_view iconName, void (FileBrowserUI::*onPress)());
    void showListing();
    void onPressUp();
    void onPressBack();
    void onPressForward();
    void onPressName();
    void onPressDate();
    void onRowTriggered();
    void choose(const platform::FolderEntry& entry);
    void onDispose() override;

    scene::Owned<quillon::FileBrowser> browser_;
    std::shared_ptr<scene::Image> folderIcon_;
    std::shared_ptr<toolkit::Label> lblPath_;
    std::shared_ptr<toolkit::Button> btnUp_;
    std::shared_ptr<toolkit::Button> btnBack_;
    std::shared_ptr<toolkit::Button> btnForward_;
    std::shared_ptr<scene::Quad> separator_;
    std::shared_ptr<SortingButton> btnName_;
    std::shared_ptr<SortingButton> btnDate_;
    std::shared_ptr<toolkit::List> list_;
    std::shared_ptr<toolkit::Label> lblEmpty_;
};

} // namespace haulcraft::parking
