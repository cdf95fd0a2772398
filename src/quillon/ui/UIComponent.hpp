#pragma once

#include "quillon/display/EventSprite.hpp"
#include "quillon/interfaces/IResizable.hpp"

namespace quillon {

class Button;

/// A part of the interface that can be shown, hidden and laid out for the stage.
class UIComponent : public EventSprite, public IResizable {
public:
    void updateSize(int /*stageWidth*/, int /*stageHeight*/) override {}

    void enableEvents() override;
    void disableEvents() override;

    virtual void show();
    virtual void hide();

protected:
    /// Lists a button to be enabled, disabled and destroyed with the component. It does not place it.
    void addButton(std::shared_ptr<Button> button) { buttons_.push_back(std::move(button)); }
    /// Hears every "triggered" that bubbles up to the component while its events are on.
    virtual void onTouchButton(scene::Event& /*event*/) {}

    void onDispose() override;

private:
    std::vector<std::shared_ptr<Button>> buttons_;
};

} // namespace quillon
