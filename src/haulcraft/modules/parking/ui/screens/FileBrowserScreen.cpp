/*
 * Covers the stage with a file listing and a Cancel button, and takes the keyboard while its
 * events are on. Switching the events goes through setEventsOn in both directions, which keeps the
 * button and key listeners in step. The ways to cancel all end in onPressCancel, so each sends the
 * same event before the screen is destroyed.
 */
#include "haulcraft/modules/parking/ui/screens/FileBrowserScreen.hpp"

#include "haulcraft/modules/parking/ui/controls/FileBrowserUI.hpp"
#include "haulcraft/shared/input/KeyPriority.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"

namespace haulcraft::parking {
namespace {

constexpr double MARGIN = 10;

} // namespace

FileBrowserScreen::FileBrowserScreen()
    : Menu(nullptr, false),
      background_(addNew<scene::Quad>(1, 1, scene::WHITE)),
      browser_(addNew<FileBrowserUI>()),
      btnCancel_(addNew<toolkit::Button>("Cancel")) {}

void FileBrowserScreen::enableEvents() {
    Menu::enableEvents();
    setEventsOn(true);
}

void FileBrowserScreen::disableEvents() {
    Menu::disableEvents();
    setEventsOn(false);
}

void FileBrowserScreen::updateSize(int stageWidth, int stageHeight) {
    background_->setSize(stageWidth, stageHeight);
    // The button's size is known only once it is validated, and both the position and the
    // listing's height rest on it.
    btnCancel_->validate();
    btnCancel_->setPosition(stageWidth - MARGIN - btnCancel_->width(), stageHeight - MARGIN - btnCancel_->height());
    // On a stage 600 high, a button 40 high stands at 550 and the listing gets 540. A very low
    // stage gives 0 and not a negative height.
    browser_->setSize(stageWidth, std::max(0.0, btnCancel_->y() - MARGIN));
}

void FileBrowserScreen::setEventsOn(bool on) {
    btnCancel_->setEventListener(on, scene::Event::TRIGGERED, this, &FileBrowserScreen::onPressCancel);
    SharedKeyboardController::instance().setKeyDownListener(on, this, &FileBrowserScreen::onKeyDown,
                                                            KeyPriority::FILE_BROWSER);
}

void FileBrowserScreen::onPressCancel() {
    // Sent first, while the screen still stands.
    dispatchEvent(scene::Event::CLOSE);
    destroy();
}

bool FileBrowserScreen::onKeyDown(scene::KeyboardEvent& event) {
    // Nothing beneath the browser hears the keys, so nothing drives on out of sight, and no focus moves.
    event.preventDefault();
    switch (event.keyCode) {
    case scene::Key::Escape:
    case scene::Key::Back:
        onPressCancel();
        return true;
    case scene::Key::Up:
    case scene::Key::Down:
        browser_->moveHighlight(event.keyCode);
        return true;
    case scene::Key::Enter:
        browser_->chooseHighlighted();
        return true;
    default:
        return true;
    }
}

} // namespace haulcraft::parking
