/*
 * Keeps a button's text and caret in step with two flags, whether it is active and which way it
 * sorts. Both setters store their flag and call `redraw`, which rebuilds the label and icon from
 * scratch. Pressing changes neither flag here, so the owner has to set them.
 */
#include "haulcraft/modules/parking/ui/controls/SortingButton.hpp"

#include "haulcraft/shared/theme/StyleNames.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Image.hpp"

namespace haulcraft::parking {
namespace {

constexpr double CARET_WIDTH = 18;
constexpr double CARET_RAISE = 3;
constexpr double CARET_GAP = 8;

} // namespace

SortingButton::SortingButton(std::string baseLabel)
    : Button({}, StyleNames::TEXT_BUTTON), baseLabel_(std::move(baseLabel)) {
    setIconPosition(toolkit::IconPosition::Right);
    setGap(CARET_GAP);
    setIconOffset({0, -CARET_RAISE});
    redraw();
}

void SortingButton::setIsActive(bool active) {
    active_ = active;
    redraw();
}

void SortingButton::setIsAscending(bool ascending) {
    ascending_ = ascending;
    redraw();
}

void SortingButton::redraw() {
    setLabel((active_ ? "Sorted by " : "Sort by ") + baseLabel_);
    if (!active_) {
        setIcon(nullptr);
        return;
    }
    const auto caret = scene::make<scene::Image>(
        quillon::AssetLoader::assets().getTexture(ascending_ ? "CaretUp" : "CaretDown"), scene::BLACK);
    // Keeps the texture's proportions: one of 36 by 24 is drawn at 18 by 12.
    caret->setSize(CARET_WIDTH, CARET_WIDTH * caret->height() / caret->width());
    setIcon(caret);
}

} // namespace haulcraft::parking
