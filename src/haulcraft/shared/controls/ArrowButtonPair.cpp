/*
 * Gives two buttons one common size and sends their presses through onPressLess() and
 * onPressMore(). Those are reached in two ways, switched separately: by a button's trigger event,
 * through listen(), and by a frame handler that repeats while a button is held, through
 * setAllowHoldDown().
 */
#include "haulcraft/shared/controls/ArrowButtonPair.hpp"

#include "quillon/files/AssetLoader.hpp"
#include "scene/Image.hpp"

namespace haulcraft {

ArrowButtonPair::ArrowButtonPair() : btnLess_(addNew<toolkit::Button>()), btnMore_(addNew<toolkit::Button>()) {
    // Applies the default gap, which also installs the layout.
    setGap(gap_);
    sizeButtons();
}

void ArrowButtonPair::setButtonWidth(int width) {
    buttonWidth_ = width;
    sizeButtons();
}

void ArrowButtonPair::setButtonHeight(int height) {
    buttonHeight_ = height;
    sizeButtons();
}

void ArrowButtonPair::setHeight(double height) {
    LayoutGroup::setHeight(height);
    // The buttons take whole units, so a fractional height is converted for them while the group
    // keeps it as given.
    setButtonHeight(platform::toInt(height));
}

void ArrowButtonPair::setGap(int gap) {
    gap_ = gap;
    setLayout(toolkit::HorizontalLayout{.gap = double(gap), .verticalAlign = toolkit::Alignment::Stretch});
}

void ArrowButtonPair::setAllowHoldDown(bool allow) {
    allowHoldDown_ = allow;
    setEventListener(allow, scene::EnterFrameEvent::ENTER_FRAME, this, &ArrowButtonPair::onEnterFrame);
}

void ArrowButtonPair::initialize() {
    LayoutGroup::initialize();
    for (const auto& button : {btnLess_, btnMore_}) {
        const auto icon = scene::make<scene::Image>(quillon::AssetLoader::assets().getTexture(iconTextureName_));
        // One arrow texture serves both buttons, mirrored for less.
        icon->setScaleX(button == btnLess_ ? -1 : 1);
        icon->setSize(iconSize_, iconSize_);
        button->setIcon(icon);
    }
}

void ArrowButtonPair::listen(bool listening) {
    btnLess_->setEventListener(listening, scene::Event::TRIGGERED, this, &ArrowButtonPair::onPressLess);
    btnMore_->setEventListener(listening, scene::Event::TRIGGERED, this, &ArrowButtonPair::onPressMore);
}

void ArrowButtonPair::sizeButtons() {
    btnLess_->setSize(buttonWidth_, buttonHeight_);
    btnMore_->setSize(buttonWidth_, buttonHeight_);
}

void ArrowButtonPair::onEnterFrame(const scene::EnterFrameEvent& event) {
    const auto repeats = [&](const toolkit::Button& button, HoldRepeater& repeater) {
        // Restarting on every frame in which the button is up makes the delay begin afresh with
        // the next hold. Each button fires at most once a frame.
        if (!button.isDown())
            repeater.restart();
        return button.isDown() && repeater.advance(event.passedSeconds);
    };
    if (repeats(*btnLess_, lessRepeater_))
        onPressLess();
    if (repeats(*btnMore_, moreRepeater_))
        onPressMore();
}

} // namespace haulcraft
