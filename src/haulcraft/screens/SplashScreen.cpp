#include "haulcraft/screens/SplashScreen.hpp"

#include "haulcraft/shared/AppConstants.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/Label.hpp"
#include "toolkit/LayoutGroup.hpp"

namespace haulcraft {
namespace {

using scene::Event;

constexpr double NOTICE_MARGIN = 14;
/// As shares of the stage.
constexpr scene::Point START_CENTER{0.73, 0.88};
// Factors on the button's own measured size.
constexpr scene::Size START_ENLARGEMENT{1.5, 1.25};

} // namespace

SplashScreen::SplashScreen() : start_(controls().addNew<toolkit::Button>("Start", "large-button")) {
    controls()
        .addNew<toolkit::Label>(std::string("© 2026 ") + AppConstants::DOMAIN_NAME, StyleNames::LIGHT_LABEL)
        ->setLayoutData({.left = NOTICE_MARGIN, .bottom = NOTICE_MARGIN});

    // Without this the button would not have been measured, and the enlargement would have nothing
    // to multiply.
    start_->validate();
    start_->setSize(start_->width() * START_ENLARGEMENT.width, start_->height() * START_ENLARGEMENT.height);
    start_->addEventListener(Event::TRIGGERED, this, &SplashScreen::onPressStart);
    addEventListener(Event::ADDED_TO_STAGE, this, [this] { bubbleEvent(SPLASH_LOADED); });
}

void SplashScreen::updateSize(int stageWidth, int stageHeight) {
    // Layout offsets count from the centre, hence the 0.5: on 1024 by 600 they are about 235 and
    // 228. They are set before the base call, which validates the layout.
    start_->setLayoutData({.horizontalCenter = stageWidth * (START_CENTER.x - 0.5),
                           .verticalCenter = stageHeight * (START_CENTER.y - 0.5)});
    SplashBackedScreen::updateSize(stageWidth, stageHeight);
}

void SplashScreen::onPressStart() {
    // Removed before dispatching, so that a second press cannot send the event again.
    start_->removeEventListeners(Event::TRIGGERED, this);
    dispatchEvent(quillon::MenuEvent::PRESSED_PLAY);
}

} // namespace haulcraft
