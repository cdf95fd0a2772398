#pragma once

#include "quillon/ui/Menu.hpp"
#include "scene/KeyboardEvent.hpp"
#include "scene/Quad.hpp"
#include "toolkit/Button.hpp"

namespace haulcraft::parking {

class FileBrowserUI;

/// The file browser over the whole stage, with Cancel at the lower right. Cancel, Esc and Back close it, after a
/// "close"; a chosen file's "selectedFile" bubbles through it. Up and Down move through the listing, Enter chooses.
class FileBrowserScreen final : public quillon::Menu {
public:
    FileBrowserScreen();

    void enableEvents() override;
    void disableEvents() override;
    void updateSize(int stageWidth, int stageHeight) override;

private:
    void setEventsOn(bool on);
    void onPressCancel();
    bool onKeyDown(scene::KeyboardEvent& event);

    std::shared_ptr<scene::Quad> background_;
    std::shared_ptr<FileBrowserUI> browser_;
    std::shared_ptr<toolkit::Button> btnCancel_;
};

} // namespace haulcraft::parking
