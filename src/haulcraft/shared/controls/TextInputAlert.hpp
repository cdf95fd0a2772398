#pragma once

#include "haulcraft/shared/controls/BackButtonAlert.hpp"
#include "toolkit/Forward.hpp"

namespace haulcraft {

/// The prompt for the name of a save. It keeps every key from the handlers beneath it.
class TextInputAlert final : public BackButtonAlert {
public:
    static constexpr int MAX_NAME_LENGTH = 20;

    TextInputAlert();

    static std::shared_ptr<TextInputAlert> show(const std::vector<toolkit::ButtonItem>& buttons, KeyMappings keys = {});

    std::string inputText() const;
    /// The text is selected, so that typing replaces it.
    void setInputText(const std::string& text);

private:
    bool onKeyDown(scene::KeyboardEvent& event) override;

    std::shared_ptr<toolkit::TextInput> input_;
};

} // namespace haulcraft
