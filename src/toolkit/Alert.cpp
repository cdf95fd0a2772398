/*
 * Builds a pop-up from a header, a scrolling body that holds the message, and a group of buttons.
 * `open` fills these parts and hands the alert to the pop-up manager; a pressed button is noted
 * and leads to `close`.
 */
#include "toolkit/Alert.hpp"

#include "toolkit/ImageLoader.hpp"
#include "toolkit/Toolkit.hpp"

namespace toolkit {

Alert::Alert()
    : LayoutGroup(VerticalLayout{.horizontalAlign = Alignment::Stretch}),
      header_(addNew<Header>()),
      body_(addNew<ScrollContainer>()),
      message_(makePart(Toolkit::instance().defaults().textRendererFactory)),
      buttons_(addNew<ButtonGroup>()) {
    header_->setStyleName(HEADER_STYLE_NAME);
    message_->setStyleName(MESSAGE_STYLE_NAME);
    body_->setHorizontalScrolling(false);
    body_->setLayoutData({.percentHeight = 100});
    body_->content().addChild(message_);
    setGap(0);
    buttons_->setStyleName(BUTTON_GROUP_STYLE_NAME);
    buttons_->addEventListener(ButtonGroupEvent::TRIGGERED, this, &Alert::onButton);
}

void Alert::open(const AlertOptions& options) {
    header_->setTitle(options.title);
    message_->setText(options.message);
    buttons_->setItems(options.buttons);
    if (options.icon) {
        const auto icon = scene::make<ImageLoader>();
        icon->setSource(options.icon);
        // The constructor has already added the message, so index 0 puts the icon above it.
        body_->content().addChildAt(icon, 0);
    }
    // Needs a shared pointer that already owns the alert, so a constructor cannot call `open`.
    PopUpManager::instance().addPopUp(shared_from_this(), {options.isModal, options.isCentered});
}

void Alert::close() {
    PopUpManager::instance().close(*this);
}

void Alert::setGap(double gap) {
    // Replaces the whole layout, so the centring has to be given again.
    body_->content().setLayout(VerticalLayout{.gap = gap, .horizontalAlign = Alignment::Center});
}

void Alert::onButton(const ButtonGroupEvent& event) {
    // Stored before closing, so that listeners to "close" can read it.
    pressedItem_ = event.item;
    close();
}

} // namespace toolkit
