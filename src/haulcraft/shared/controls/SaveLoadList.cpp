/*
 * Runs the pop-up's life on the stage. When added, the list waits a moment and then listens to
 * touches on the whole stage; one that ends outside its area closes it, unless closing is blocked
 * for now. Removal from the stage undoes the listening, so the list can be added again. Keys go to
 * the base list first, then to the confirm and close keys here.
 */
#include "haulcraft/shared/controls/SaveLoadList.hpp"

#include "haulcraft/shared/events/SaveLoadEvent.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Engine.hpp"
#include "scene/Image.hpp"

namespace haulcraft {
namespace {

/// Long enough for the touch that opened the list to end.
constexpr double ARMING_SECONDS = 0.2;
constexpr double BLOCKING_SECONDS = 0.1;

constexpr scene::Rect FRAME_GRID{6, 6, 48, 48};
constexpr double FRAME_PADDING = 4;
constexpr double ROWS_PADDING = 2;

} // namespace

SaveLoadList::SaveLoadList(bool suspendsFocus) : ListWithKeyboardSupport(suspendsFocus) {
    const auto frame = scene::make<scene::Image>(quillon::AssetLoader::assets().getTexture("StrokedRectangle4px"));
    frame->setScale9Grid(FRAME_GRID);
    setBackground(frame);
    setPadding(FRAME_PADDING);
    content().setLayout(toolkit::VerticalLayout{.padding = toolkit::Insets::all(ROWS_PADDING),
                                                .horizontalAlign = toolkit::Alignment::Stretch});
    addEventListener(scene::Event::REMOVED_FROM_STAGE, this, &SaveLoadList::onRemoved);
}

void SaveLoadList::dontCloseImmediately() {
    canBeClosed_ = false;
    // Restarts the full wait. If two questions close 0.06 s apart, closing is blocked until 0.16 s
    // after the first; the older call would otherwise end it at 0.1 s.
    scene::animationClock().cancelCall({this, &SaveLoadList::allowClosing});
    scene::animationClock().delayCall(BLOCKING_SECONDS, {this, &SaveLoadList::allowClosing});
}

void SaveLoadList::stayOpenPast(scene::EventDispatcher& question) {
    question.addEventListener(scene::Event::CLOSE, this, &SaveLoadList::dontCloseImmediately);
}

void SaveLoadList::close() {
    // The parent may hold the last reference, so removal could destroy the list before it sends
    // its event.
    const auto heldForItsListeners = shared_from_this();
    setVisible(false);
    removeFromParent();
    dispatchEvent(scene::Event::CLOSE);
}

void SaveLoadList::onAdded() {
    ListWithKeyboardSupport::onAdded();
    scene::stopKeyRepeat();
    scene::animationClock().delayCall(ARMING_SECONDS, {this, &SaveLoadList::addTouchEventToStage});
}

void SaveLoadList::addTouchEventToStage() {
    // The list may have no stage when the delayed call arrives.
    if (stage())
        stage()->addEventListener(scene::TouchEvent::TOUCH, this, &SaveLoadList::onTouchStage);
}

void SaveLoadList::onRemoved() {
    scene::stopKeyRepeat();
    // A list removed within the arming time must not start listening to the stage afterwards.
    scene::animationClock().cancelCall({this, &SaveLoadList::addTouchEventToStage});
    scene::mainStage().removeEventListener(scene::TouchEvent::TOUCH, this, &SaveLoadList::onTouchStage);
}

void SaveLoadList::onTouchStage(const scene::TouchEvent& event) {
    const scene::Touch& touch = event.touch;
    // Only the end of a touch counts, so pressing or dragging outside leaves the list open.
    if (canBeClosed_ && touch.phase == scene::TouchPhase::Ended && !area().contains(touch.location(*this)))
        close();
}

bool SaveLoadList::onKeyDown(scene::KeyboardEvent& event) {
    if (ListWithKeyboardSupport::onKeyDown(event))
        return true;
    const bool confirms = event.keyCode == scene::Key::Enter || event.keyCode == scene::Key::Space;
    if (!parent() || !(confirms || event.keyCode == scene::Key::Back))
        return false;
    // Consuming Back also keeps the keyboard controller from closing the active module along with
    // the list.
    event.swallow();
    if (confirms)
        dispatchEvent(SaveLoadEvent::CONFIRM_SELECTION);
    else
        close();
    return true;
}

} // namespace haulcraft
