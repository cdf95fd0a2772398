/*
 * Shows a scrolling sheet of text and turns keys, button presses and, if the options allow it,
 * stage touches into one request to close. The constructor builds the sheet and then the buttons
 * anchored to it; onConstructed lets a subclass fill the body, and updateSize gives everything its
 * place for the current stage. Showing and hiding switch keyboard focus, while enableEvents and
 * disableEvents switch the listeners, so the two pairs are independent. The screen never hides
 * itself: onPressOk just dispatches the event.
 */
#include "haulcraft/shared/screens/InfoScreenBase.hpp"

#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/screens/LinkButton.hpp"
#include "haulcraft/shared/screens/LinkedText.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "platform/Host.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Engine.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/Label.hpp"
#include "toolkit/ScrollContainer.hpp"

namespace haulcraft {
namespace {

using scene::Event;
using toolkit::Anchor;

// The inner 46 by 46 area, from 7 to 53 on both axes, stretches with the sheet; the margin around
// it keeps its size, so the stroke is not distorted.
constexpr scene::Rect FRAME_GRID{7, 7, 46, 46};
constexpr double SHEET_PADDING = 5;
/// By this much the sheet is larger than the stage, which puts its border just out of sight.
constexpr double SHEET_OVERSIZE = 4;
constexpr double BODY_WIDTH_SHARE = 0.92;
constexpr double TITLE_GAP = 10;
constexpr double LINK_GAP = 10;
/// The link row and the Ok button reach up into the blank line with which a text ends.
constexpr double LINK_ROW_RISE = 10;
constexpr double OK_RISE = 24;
constexpr scene::Size OK_ENLARGEMENT{2, 1.25};
constexpr scene::Point BACK_POSITION{30, 30};
constexpr double LINK_STRIP_HEIGHT_SHARE = 1.0 / 3;

} // namespace

InfoScreenBase::InfoScreenBase(const std::string& title, InfoScreenOptions options)
    : Menu(nullptr, false),
      options_(std::move(options)),
      lblTitle_(scene::make<toolkit::Label>(title, StyleNames::TITLE_LABEL)) {
    // The sheet comes first because the buttons go into its container and the Ok button is
    // anchored to its row of extra buttons.
    buildSheet();
    buildButtons();
}

void InfoScreenBase::show() {
    Menu::show();
    setFocusEnabled(true);
}

void InfoScreenBase::hide() {
    Menu::hide();
    setFocusEnabled(false);
}

void InfoScreenBase::updateSize(int stageWidth, int stageHeight) {
    // In the web layout a stage of 1000 by 600 with the default shares gives a sheet of 950 by 480
    // at (25, 60). Otherwise the sheet is 1004 by 604 at (-2, -2), which leaves two units over on
    // each side.
    const double width = options_.web ? stageWidth * options_.stageWidthPercentageWeb : stageWidth + SHEET_OVERSIZE;
    const double height = options_.web ? stageHeight * options_.stageHeightPercentageWeb : stageHeight + SHEET_OVERSIZE;
    scrollContainer_->setSize(width, height);
    setPosition((stageWidth - width) / 2, (stageHeight - height) / 2);

    // The title is in no container, so it is validated by hand before its height is read for the
    // body's top.
    lblTitle_->validate();
    lblBody_->setWidth(width * BODY_WIDTH_SHARE);
    lblBody_->setLayoutData({.top = lblTitle_->height() + TITLE_GAP, .horizontalCenter = 0});
    // The strip is placed from the body's bounds, so the new width and the wrapped height must be
    // settled first.
    scrollContainer_->validate();
    placeLinkStrip();
}

void InfoScreenBase::enableEvents() {
    Menu::enableEvents();
    btnLink_->enableEvents();
    setListening(true);
}

void InfoScreenBase::disableEvents() {
    Menu::disableEvents();
    btnLink_->disableEvents();
    setListening(false);
}

// Adds one button for each link to the row under the body. Buttons of an earlier call are not
// removed, whereas the prose replaces the earlier body text. The handler keeps its own copy of the
// address, since the parsed parts end with this call.
void InfoScreenBase::displayText(std::string_view text) {
    const LinkedText parts = LinkedText::parse(text);
    for (const LinkedText::Link& link : parts.links) {
        lgExtraButtons_->addNew<toolkit::Button>(link.label)
            ->addEventListener(Event::TRIGGERED, this,
                               [address = link.address] { platform::Host::instance().openLink(address); });
    }
    setBodyText(parts.prose);
}

void InfoScreenBase::setBodyText(const std::string& markup) {
    lblBody_->setText(markup);
}

void InfoScreenBase::setFocusEnabled(bool enabled) {
    scrollContainer_->setFocusEnabled(enabled);
    btnBack_->setFocusEnabled(enabled);
    btnOk_->setFocusEnabled(enabled);
}

bool InfoScreenBase::onPressKey(scene::KeyboardEvent& event) {
    // Only escape and back are swallowed, yet every key goes on to close the screen.
    if (event.isEscapeOrBack())
        event.swallow();
    onPressOk();
    return true;
}

void InfoScreenBase::onPressOk() {
    dispatchEvent(quillon::MenuEvent::PRESSED_BACK);
}

void InfoScreenBase::onConstructed() {
    Menu::onConstructed();
    // The hooks are virtual, so they are called here and not in the constructor, where a
    // subclass's version could not be reached yet.
    if (options_.web)
        initWebText();
    else
        initMobileText();
}

void InfoScreenBase::onDispose() {
    Menu::onDispose();
    counter_.countOut("[InfoScreenBase] Instances: ");
}

void InfoScreenBase::buildSheet() {
    const auto frame = scene::make<scene::Image>(quillon::AssetLoader::assets().getTexture("StrokedRectangle4px"));
    frame->setScale9Grid(FRAME_GRID);
    scrollContainer_ = addNew<toolkit::ScrollContainer>();
    scrollContainer_->setBackground(frame);
    scrollContainer_->setPadding(SHEET_PADDING);
    scrollContainer_->setHorizontalScrolling(false);
    scrollContainer_->setVerticalScrolling(true);
    scrollContainer_->setScrollBarsAlwaysShown(false);

    toolkit::LayoutGroup& page = scrollContainer_->content();
    lblBody_ = page.addNew<toolkit::Label>("", StyleNames::HTML_LABEL);
    lblBody_->setWordWrap(true);
    btnLink_ = page.addNew<LinkButton>(options_.web);
    btnLink_->setAlpha(0);
    lgExtraButtons_ = page.addNew<toolkit::LayoutGroup>(
        toolkit::HorizontalLayout{.gap = LINK_GAP, .verticalAlign = toolkit::Alignment::Center});
    lgExtraButtons_->setLayoutData({.top = Anchor{-LINK_ROW_RISE, lblBody_}, .horizontalCenter = 0});
}

void InfoScreenBase::buildButtons() {
    btnOk_ = scrollContainer_->content().addNew<toolkit::Button>("  Ok  ");
    btnOk_->validate();
    // The first validation gives the natural size that is enlarged here, the second the final
    // height that the gap below needs.
    btnOk_->setSize(btnOk_->width() * OK_ENLARGEMENT.width, btnOk_->height() * OK_ENLARGEMENT.height);
    btnOk_->validate();
    // Adding LINK_ROW_RISE cancels the rise of the row above. With a button 40 high the gap is 20
    // + 10 - 24 = 6; below an empty row of no height, the button then starts 4 above the end of
    // the body.
    const double gap = btnOk_->height() / 2 + LINK_ROW_RISE - OK_RISE;
    btnOk_->setLayoutData({.top = Anchor{gap, lgExtraButtons_}, .horizontalCenter = 0});
    btnOk_->setVisible(options_.showOkButton);
    // Hiding the button alone would leave its space in the scrolled content, so it leaves the
    // layout too.
    btnOk_->setIncludeInLayout(options_.showOkButton);

    // The button is made even when it is not added to the sheet, because the focus and listener
    // methods use it without a check.
    btnBack_ = scene::make<toolkit::Button>(" Back ");
    btnBack_->setPosition(BACK_POSITION);
    if (options_.showBackButton)
        scrollContainer_->content().addChild(btnBack_);
}

// One method both adds and removes, so the two lists of listeners cannot drift apart.
void InfoScreenBase::setListening(bool listening) {
    scene::stopKeyRepeat();
    btnOk_->setEventListener(listening, Event::TRIGGERED, this, &InfoScreenBase::onPressOk);
    btnBack_->setEventListener(listening, Event::TRIGGERED, this, &InfoScreenBase::onPressOk);
    SharedKeyboardController::instance().setKeyDownListener(listening, this, &InfoScreenBase::onPressKey,
                                                            KeyPriority::INFO_SCREEN);
    // With closeOnTouchAnything off the flag is false in both directions, so the stage listener is
    // never added.
    scene::mainStage().setEventListener(listening && options_.closeOnTouchAnything, scene::TouchEvent::TOUCH, this,
                                        &InfoScreenBase::onStageTouch);
}

void InfoScreenBase::onStageTouch(scene::TouchEvent& event) {
    // Only the start of a touch counts, so moving or lifting the finger does not close again. The
    // extra row is left out so that its link buttons can be pressed.
    if (event.touch.phase == scene::TouchPhase::Began && !event.touch.isTouching(*lgExtraButtons_))
        onPressOk();
}

// Lays the strip over the bottom third of the body. For a body at (20, 50) of 300 by 240 the strip
// is 300 by 80 and goes to (170, 210); the x is the centre because the strip's pivot is there.
void InfoScreenBase::placeLinkStrip() {
    const scene::Rect body = lblBody_->bounds();
    btnLink_->setSize(body.width, body.height * LINK_STRIP_HEIGHT_SHARE);
    btnLink_->setPosition(body.center().x, body.bottom() - btnLink_->height());
}

} // namespace haulcraft
