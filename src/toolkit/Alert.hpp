#pragma once

#include "scene/Texture.hpp"
#include "toolkit/ButtonGroup.hpp"
#include "toolkit/Header.hpp"
#include "toolkit/ScrollContainer.hpp"

namespace toolkit {

struct AlertOptions {
    std::string message;
    std::string title;
    std::vector<ButtonItem> buttons;
    scene::TexturePtr icon;
    bool isModal = true;
    bool isCentered = true;
};

/// A pop-up with a title, a message and a row of buttons. Pressing a button runs its action and closes the alert.
class Alert : public LayoutGroup {
public:
    static constexpr std::string_view HEADER_STYLE_NAME = "alert-header";
    static constexpr std::string_view MESSAGE_STYLE_NAME = "alert-message";
    static constexpr std::string_view BUTTON_GROUP_STYLE_NAME = "alert-button-group";

    Alert();

    /// Makes an alert of any kind and opens it.
    template <std::derived_from<Alert> Kind = Alert>
    static std::shared_ptr<Kind> show(const AlertOptions& options) {
        auto alert = scene::make<Kind>();
        alert->open(options);
        return alert;
    }

    void open(const AlertOptions& options);
    /// Leaves the stage, sends "close" and is disposed.
    void close();
    /// The button that closed the alert, if one did.
    const std::optional<ButtonItem>& pressedItem() const { return pressedItem_; }

    const std::string& title() const { return header_->title(); }
    const std::string& message() const { return message_->text(); }
    void setMessageFormat(const scene::TextFormat& format) { message_->setControlFormat(format); }

    Header& header() const { return *header_; }
    /// The part between header and buttons, which scrolls when the alert cannot be tall enough.
    ScrollContainer& body() const { return *body_; }
    /// Between the message and what is added after it.
    void setGap(double gap);

    std::type_index styleClass() const override { return typeid(Alert); }

protected:
    void addAfterMessage(const DisplayObjectPtr& content) { body_->content().addChild(content); }

private:
    void onButton(const ButtonGroupEvent& event);

    std::shared_ptr<Header> header_;
    std::shared_ptr<ScrollContainer> body_;
    std::shared_ptr<TextRenderer> message_;
    std::shared_ptr<ButtonGroup> buttons_;
    std::optional<ButtonItem> pressedItem_;
};

} // namespace toolkit
