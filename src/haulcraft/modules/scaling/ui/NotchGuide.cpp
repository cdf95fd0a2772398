/*
 * Draws a row of hollow notches between two bars and slides one filled image along it to mark the
 * current index. The constructor measures that image first, because the spacing, the bars and the
 * arrow are derived from its size. The two index setters convert an index to an x with the same
 * spacing.
 */
#include "haulcraft/modules/scaling/ui/NotchGuide.hpp"

#include "quillon/files/AssetLoader.hpp"

#include <numbers>

namespace haulcraft::scaling {
namespace {

/// In notch widths.
constexpr double SPACING = 1.5;
/// In notch heights.
constexpr double BAR_THICKNESS = 1.0 / 8;
constexpr double ARROW_RISE = 0.6;

constexpr double ARROW_SCALE = 1.5;
constexpr scene::Color ARROW_COLOR = 0x3F3F3B;

scene::TexturePtr texture(std::string_view name) {
    return quillon::AssetLoader::assets().getTexture(name);
}

} // namespace

NotchGuide::NotchGuide(int numNotches)
    : numNotches_(numNotches), filledNotch_(scene::make<scene::Image>(texture("TrailerTandemNotchFilled"))) {
    const scene::Size notch = filledNotch_->naturalSize();
    spacing_ = notch.width * SPACING;
    for (int index = 0; index < numNotches; ++index)
        addNew<scene::Image>(texture("TrailerTandemNotch"))->setX(index * spacing_);
    // Added after the hollow notches so that it is drawn over them.
    addChild(filledNotch_);
    addBars(notch.height);
    addArrow(notch.height);

    // With an even count this is the right one of the middle pair: 10 notches give index 5.
    setNotchIndex(numNotches / 2);
    setStartingIndex(numNotches / 2);
    alignPivot();
    setTouchable(false);
}

void NotchGuide::setNotchIndex(int index) {
    notchIndex_ = std::clamp(index, 0, numNotches_ - 1);
    filledNotch_->setX(notchIndex_ * spacing_);
}

void NotchGuide::setStartingIndex(int index) {
    // The arrow's pivot is its centre, so half a notch is added to point at the notch's middle.
    arrow_->setX(index * spacing_ + filledNotch_->width() / 2);
}

void NotchGuide::addBars(double notchHeight) {
    const double thickness = std::trunc(notchHeight * BAR_THICKNESS);
    for (const double top : {-thickness, notchHeight})
        addNew<scene::Quad>(std::trunc(numNotches_ * spacing_), thickness, scene::BLACK)->setY(top);
}

void NotchGuide::addArrow(double notchHeight) {
    arrow_ = addNew<scene::Image>(texture("Arrow"), ARROW_COLOR);
    arrow_->alignPivot();
    arrow_->setRotation(std::numbers::pi / 2);
    arrow_->setScale(ARROW_SCALE);
    arrow_->setY(-ARROW_RISE * notchHeight);
}

} // namespace haulcraft::scaling
