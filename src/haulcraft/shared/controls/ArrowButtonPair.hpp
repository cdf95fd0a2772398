/*
 * Holds the size, gap and icon settings of a pair of buttons and leaves the meaning of a press to
 * two virtual methods. Changes of size and gap reach the buttons at once, while the icon's
 * settings are read during initialisation.
 */
#pragma once

#include "haulcraft/shared/controls/HoldRepeater.hpp"
#include "haulcraft/shared/events/ArrowButtonEvent.hpp"
#include "quillon/interfaces/IEventToggle.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/LayoutGroup.hpp"

namespace haulcraft {

/// Two arrow buttons side by side, less and more, that may repeat while they are held. They fill the pair's height.
class ArrowButtonPair : public toolkit::LayoutGroup, public quillon::IEventToggle {
public:
    ArrowButtonPair();

    // Governs the trigger events alone; repeating while held follows setAllowHoldDown().
    void enableEvents() override { listen(true); }
    void disableEvents() override { listen(false); }

    int buttonWidth() const { return buttonWidth_; }
    int buttonHeight() const { return buttonHeight_; }
    void setButtonWidth(int width);
    void setButtonHeight(int height);
    // Overridden so that the buttons' own height follows the group's.
    void setHeight(double height) override;

    int gap() const { return gap_; }
    void setGap(int gap);

    bool allowHoldDown() const { return allowHoldDown_; }
    void setAllowHoldDown(bool allow);

    /// The icon's settings have no effect once the pair is initialised.
    const std::string& iconTextureName() const { return iconTextureName_; }
    void setIconTextureName(std::string name) { iconTextureName_ = std::move(name); }
    int iconSize() const { return iconSize_; }
    void setIconSize(int size) { iconSize_ = size; }

protected:
    void initialize() override;
    // An override replaces the event unless it calls this version too, and it also receives the
    // repeats of a held button.
    virtual void onPressLess() { dispatchEvent(ArrowButtonEvent::PRESS_LESS); }
    virtual void onPressMore() { dispatchEvent(ArrowButtonEvent::PRESS_MORE); }

    // The pointers are fixed for the pair's life, though subclasses may still alter the buttons.
    const std::shared_ptr<toolkit::Button> btnLess_;
    const std::shared_ptr<toolkit::Button> btnMore_;

private:
    static constexpr double HOLD_DELAY_SECONDS = 0.2;
    static constexpr double REFIRE_SECONDS = 0.06;

    void listen(bool listening);
    void sizeButtons();
    void onEnterFrame(const scene::EnterFrameEvent& event);

    // With these defaults the pair measures 100 + 40 + 100 = 240 across and 63 high.
    int buttonWidth_ = 100;
    int buttonHeight_ = 63;
    int gap_ = 40;
    bool allowHoldDown_ = false;
    std::string iconTextureName_ = "Arrow";
    int iconSize_ = 28;
    // One for each button, so that letting go of one does not disturb the timing of the other.
    HoldRepeater lessRepeater_{HOLD_DELAY_SECONDS, REFIRE_SECONDS};
    HoldRepeater moreRepeater_{HOLD_DELAY_SECONDS, REFIRE_SECONDS};
};

} // namespace haulcraft
