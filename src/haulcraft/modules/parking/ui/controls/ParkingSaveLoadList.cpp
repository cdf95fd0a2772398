/*
 * Shows saves in `ParkingSaveListItemRenderer` rows and adds a key for the selected row's
 * information. The base class sees each key first, and only a key it leaves alone is tested here.
 */
#include "haulcraft/modules/parking/ui/controls/ParkingSaveLoadList.hpp"

#include "haulcraft/modules/parking/recording/SaveData.hpp"
#include "haulcraft/modules/parking/ui/controls/ParkingSaveListItemRenderer.hpp"
#include "haulcraft/modules/parking/ui/screens/RecordingInfoScreen.hpp"

namespace haulcraft::parking {

ParkingSaveLoadList::ParkingSaveLoadList() {
    setItemRendererFactory([] { return scene::make<ParkingSaveListItemRenderer>(); });
}

bool ParkingSaveLoadList::onKeyDown(scene::KeyboardEvent& event) {
    if (SaveLoadList::onKeyDown(event))
        return true;
    if (event.keyCode != scene::Key::I || !parent() || !selectedItem())
        return false;
    // The pointer form of `any_cast` gives null for an item of another type instead of throwing.
    const auto* row = std::any_cast<SaveData>(&selectedItem()->data);
    if (!row || !row->recording())
        return false;
    bubbleEvent(SaveLoadEvent::PRESSED_INFO, {.saveData = *row});
    return true;
}

void ParkingSaveLoadList::onTouchStage(const scene::TouchEvent& event) {
    if (touchable() && !RecordingInfoScreen::isOpen())
        SaveLoadList::onTouchStage(event);
}

} // namespace haulcraft::parking
