/*
 * Puts pop-ups on the stage and keeps an entry for each, in the order of opening. Whatever takes a
 * pop-up off the stage, the listener set in addPopUp runs onRemoved, which drops the entry,
 * disposes the overlay and gives the focus back if it can. close relies on this and adds only the
 * event and the disposal.
 */
#include "toolkit/PopUpManager.hpp"

#include "scene/Engine.hpp"
#include "scene/Quad.hpp"
#include "toolkit/LayoutItem.hpp"
#include "toolkit/Toolkit.hpp"

namespace toolkit {
namespace {

DisplayObjectPtr makeOverlay(const OverlayFactory& own) {
    if (const OverlayFactory& factory = own ? own : Toolkit::instance().defaults().overlayFactory)
        return factory();
    return PopUpManager::makeClearOverlay();
}

void center(scene::DisplayObject& popUp, const scene::Rect& stage) {
    const LayoutItem item(popUp);
    scene::Size size = item.preferredSize(stage.width);
    size.height = item.limit(Direction::Vertical, std::min(size.height, stage.height));
    // Rounded to whole units: a pop-up 400 wide on a stage of 801 starts at 201, not at 200.5.
    item.place({platform::roundHalfUp((stage.width - size.width) / 2),
                platform::roundHalfUp((stage.height - size.height) / 2), size.width, size.height});
}

} // namespace

PopUpManager& PopUpManager::instance() {
    return Toolkit::instance().popUpManager();
}

DisplayObjectPtr PopUpManager::makeClearOverlay() {
    auto overlay = scene::make<scene::Quad>(1, 1);
    overlay->setAlpha(0);
    return overlay;
}

void PopUpManager::addPopUp(const DisplayObjectPtr& popUp, const PopUpOptions& options) {
    scene::stopKeyRepeat();
    // If the object is open as a pop-up already, this drops its old entry through onRemoved before
    // the new one is stored.
    popUp->removeFromParent();
    Entry entry{popUp.get(), nullptr, options.isCentered, {}};
    if (options.isModal) {
        entry.previousFocus = FocusManager::instance().focus();
        FocusManager::instance().setFocus(nullptr);
        entry.overlay = makeOverlay(options.overlayFactory);
        // Added before the pop-up, so that it lies beneath it and above what was on the stage.
        scene::mainStage().addChild(entry.overlay);
    }
    entries_.push_back(entry);
    popUp->addEventListener(scene::Event::REMOVED_FROM_STAGE, this, &PopUpManager::onRemoved);
    scene::mainStage().addChild(popUp);
    refresh();
}

// Not const, whatever clang-tidy sees: taking the pop-up off the stage drops its entry, through the removal listener.
// NOLINTNEXTLINE(readability-make-member-function-const)
void PopUpManager::close(scene::DisplayObject& popUp) {
    if (!isPopUp(popUp))
        return;
    const auto heldForItsListeners = popUp.shared_from_this();
    // The removal comes before the event, so listeners to CLOSE find the entry gone and can open
    // another pop-up.
    popUp.removeFromParent();
    popUp.dispatchEvent(scene::Event::CLOSE);
    popUp.dispose();
}

bool PopUpManager::isPopUp(const scene::DisplayObject& object) const {
    return std::ranges::find(entries_, &object, &Entry::popUp) != entries_.end();
}

scene::DisplayObject* PopUpManager::topModalPopUp() const {
    const auto top = std::find_if(entries_.rbegin(), entries_.rend(), [](const Entry& entry) { return entry.overlay; });
    return top == entries_.rend() ? nullptr : top->popUp;
}

void PopUpManager::refresh() {
    const scene::Rect stage = scene::mainStage().area();
    // Loops over a copy, so that a change to entries_ while sizes are being set does not
    // invalidate the iterators.
    for (const Entry& entry : std::vector(entries_)) {
        if (entry.overlay)
            entry.overlay->setSize(stage.width, stage.height);
        if (entry.isCentered)
            center(*entry.popUp, stage);
    }
}

void PopUpManager::onRemoved(const scene::Event& event) {
    event.target->removeEventListener(scene::Event::REMOVED_FROM_STAGE, this, &PopUpManager::onRemoved);
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.popUp == event.target; });
    if (found == entries_.end())
        return;
    const Entry entry = *found;
    // Erased before the steps below, so that code they run no longer finds this pop-up among the
    // open ones.
    entries_.erase(found);
    scene::stopKeyRepeat();
    if (entry.overlay)
        entry.overlay->dispose();
    if (entry.previousFocus && FocusManager::instance().isWithinReach(*entry.previousFocus))
        FocusManager::instance().setFocus(entry.previousFocus.get());
}

} // namespace toolkit
