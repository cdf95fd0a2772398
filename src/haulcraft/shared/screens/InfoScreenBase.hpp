#pragma once

#include "haulcraft/shared/AppConstants.hpp"
#include "quillon/ui/Menu.hpp"
#include "scene/KeyboardEvent.hpp"
#include "scene/TouchEvent.hpp"

namespace toolkit {
class Button;
class Label;
class LayoutGroup;
class ScrollContainer;
} // namespace toolkit

namespace haulcraft {

class LinkButton;

struct InfoScreenOptions {
    std::string domain = AppConstants::DOMAIN_NAME;
    bool web = AppConstants::isWeb();
    /// The share of the stage that the sheet takes in the web layout.
    double stageWidthPercentageWeb = 0.95;
    double stageHeightPercentageWeb = 0.8;
    bool showBackButton = false;
    bool showOkButton = false;
    bool closeOnTouchAnything = true;
};

/// A sheet of formatted text that covers the stage. Any key, and by default any touch, makes it send
/// `MenuEvent::PRESSED_BACK`; hiding or destroying it is then up to its owner.
class InfoScreenBase : public quillon::Menu {
public:
    explicit InfoScreenBase(const std::string& title, InfoScreenOptions options = {});

    /// How many have been made and not yet destroyed.
    static int instances() { return quillon::InstanceCounter<InfoScreenBase>::count(); }

    void show() override;
    void hide() override;
    void updateSize(int stageWidth, int stageHeight) override;
    void enableEvents() override;
    void disableEvents() override;

protected:
    /// Where a subclass fills the body, at the end of construction.
    virtual void initMobileText() {}
    virtual void initWebText() {}

    /// Shows markup in the body, with a link button in place of each of its link tokens.
    void displayText(std::string_view text);
    /// Shows markup in the body as it stands.
    void setBodyText(const std::string& markup);
    /// The row under the body. A touch on one of its controls does not close the screen.
    toolkit::LayoutGroup& lgExtraButtons() const { return *lgExtraButtons_; }
    const std::string& linkURL() const { return options_.domain; }

    void setFocusEnabled(bool enabled);
    virtual bool onPressKey(scene::KeyboardEvent& event);
    /// Every way of closing the screen ends here.
    virtual void onPressOk();

    void onConstructed() override;
    void onDispose() override;

private:
    void buildSheet();
    void buildButtons();
    void setListening(bool listening);
    void onStageTouch(scene::TouchEvent& event);
    void placeLinkStrip();

    InfoScreenOptions options_;
    /// Never shown; the body begins below where it would end.
    std::shared_ptr<toolkit::Label> lblTitle_;
    std::shared_ptr<toolkit::ScrollContainer> scrollContainer_;
    std::shared_ptr<toolkit::Label> lblBody_;
    std::shared_ptr<LinkButton> btnLink_;
    std::shared_ptr<toolkit::LayoutGroup> lgExtraButtons_;
    std::shared_ptr<toolkit::Button> btnOk_;
    std::shared_ptr<toolkit::Button> btnBack_;
    quillon::InstanceCounter<InfoScreenBase> counter_;
};

} // namespace haulcraft
