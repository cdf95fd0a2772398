#pragma once

#include "toolkit/TextControl.hpp"

namespace toolkit {

/// A text. In a label that is taller than its text, the text lies in the middle.
class Label : public TextControl {
public:
    static constexpr std::string_view HEADING_STYLE_NAME = "heading-label";

    explicit Label(const std::string& text = {}, std::string_view styleName = {});

    using TextControl::setText;
    using TextControl::text;

    void setWordWrap(bool wrap) { setStyle(wordWrap_, wrap); }

    std::type_index styleClass() const override { return typeid(Label); }

protected:
    void commitProperties() override;
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;

private:
    Styled<bool> wordWrap_;
};

} // namespace toolkit
