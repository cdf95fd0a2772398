#pragma once

#include "toolkit/Factory.hpp"
#include "toolkit/TextRenderer.hpp"

namespace toolkit {

/// The base of the controls that show one text in a format that follows their state.
class TextControl : public Control {
public:
    void setTextFormat(const scene::TextFormat& format) { setTextFormat(State::Up, format); }
    void setTextFormat(State state, const scene::TextFormat& format) { setStyle(formats_[state], format); }
    /// The format that the text shows in now.
    scene::TextFormat textFormat();

    void setTextRendererFactory(const Factory<TextRenderer>& factory);
    void setTextRendererStyleName(std::string_view name) { setStyle(rendererStyleName_, std::string(name)); }

protected:
    const std::string& text() const { return text_.value; }
    void setText(const std::string& text) { setStyle(text_, text); }

    /// Exists from the first commit on.
    TextRenderer& textRenderer() const { return *renderer_; }

    void commitProperties() override;

private:
    Styled<std::string> text_;
    StateMap<Styled<scene::TextFormat>> formats_;
    Styled<Factory<TextRenderer>> rendererFactory_;
    Styled<std::string> rendererStyleName_;
    std::shared_ptr<TextRenderer> renderer_;
    bool rendererOutdated_ = true;
};

} // namespace toolkit
