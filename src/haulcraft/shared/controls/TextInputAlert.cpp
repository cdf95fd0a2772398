/*
 * Shows a prompt with a text field for naming a save. The static show places it, adds the key
 * mappings and focuses the field; callers then read the text with inputText. Letters and the space
 * bar are kept for typing, and other keys go to the base alert.
 */
#include "haulcraft/shared/controls/TextInputAlert.hpp"

#include "platform/Host.hpp"
#include "scene/Engine.hpp"
#include "toolkit/TextInput.hpp"

namespace haulcraft {

TextInputAlert::TextInputAlert() : input_(scene::make<toolkit::TextInput>()) {
    input_->setMaxChars(MAX_NAME_LENGTH);
    input_->setLayoutData({.percentWidth = 100});
    addAfterMessage(input_);

    const auto spacer = scene::make<toolkit::LayoutGroup>();
    spacer->setHeight(10);
    addAfterMessage(spacer);
}

std::shared_ptr<TextInputAlert> TextInputAlert::show(const std::vector<toolkit::ButtonItem>& buttons,
                                                     KeyMappings keys) {
    // Android's on-screen keyboard would cover the middle of the stage.
    const bool atTop = platform::Host::instance().operatingSystem() == platform::OperatingSystem::Android;
    auto prompt = Alert::show<TextInputAlert>({.message = "Please enter a name for your save file.",
                                               .title = "Save",
                                               .buttons = buttons,
                                               .isCentered = !atTop});
    if (atTop) {
        // The width is needed for centring, so layout has to run first. A prompt 500 wide on a
        // stage of 800 gets x = 150.
        prompt->validate();
        prompt->setX((scene::mainStage().stageWidth() - prompt->width()) / 2);
    }
    prompt->addKeyMappings(std::move(keys));
    prompt->input_->setFocus();
    return prompt;
}

std::string TextInputAlert::inputText() const {
    return input_->text();
}

void TextInputAlert::setInputText(const std::string& text) {
    input_->setText(text);
    input_->selectAll();
}

bool TextInputAlert::onKeyDown(scene::KeyboardEvent& event) {
    // Letters and Space skip the base handler, so a mapping on such a key can't close the prompt
    // while a name is typed.
    if (!platform::isLetter(event.keyCode) && event.keyCode != scene::Key::Space)
        BackButtonAlert::onKeyDown(event);
    return true;
}

} // namespace haulcraft
