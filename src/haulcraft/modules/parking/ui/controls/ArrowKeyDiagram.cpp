/*
 * Shows a picture with a caption centred under it, and blinks both by counting ticks of the
 * animation clock, whatever time each tick took.
 */
#include "haulcraft/modules/parking/ui/controls/ArrowKeyDiagram.hpp"

#include "haulcraft/shared/theme/StyleNames.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Engine.hpp"
#include "scene/Image.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::parking {

ArrowKeyDiagram::ArrowKeyDiagram() {
    constexpr double PICTURE_SCALE = 0.6;
    const auto picture = addNew<scene::Image>(quillon::AssetLoader::assets().getTexture("ArrowKeysToDrive"));
    picture->alignPivot();
    picture->setScale(PICTURE_SCALE);

    const auto label =
        addNew<toolkit::Label>("Press Arrow Keys to Drive\nPark in an Open Spot", StyleNames::CENTER_DETAIL_LABEL);
    // The label's width is needed for centring, so it is validated first.
    label->validate();
    label->setPosition(-label->width() / 2, picture->bounds().bottom());
    alignPivot(scene::Align::Start, scene::Align::End);
}

void ArrowKeyDiagram::show() {
    setVisible(true);
    scene::animationClock().add(*this);
}

void ArrowKeyDiagram::hide() {
    setVisible(false);
    scene::animationClock().remove(*this);
}

void ArrowKeyDiagram::advanceTime(double /*seconds*/) {
    // Counting restarts at -1, so a shown phase lasts 32 ticks and a hidden one 20; the very
    // first, from 0, lasts 31.
    if (++counter_ <= (visible() ? BLINK_FRAMES_ON : BLINK_FRAMES_OFF))
        return;
    setVisible(!visible());
    counter_ = -1;
}

} // namespace haulcraft::parking
