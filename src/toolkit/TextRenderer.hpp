#pragma once

#include "scene/TextField.hpp"
#include "toolkit/Control.hpp"

namespace toolkit {

/// The text inside a control. Text that does not wrap is cut short with an ellipsis where it does not fit.
class TextRenderer final : public Control {
public:
    TextRenderer();

    const std::string& text() const { return text_; }
    void setText(const std::string& text) { change(text_, text); }

    /// The renderer's own format, for when its control has none for it.
    void setTextFormat(const scene::TextFormat& format) { setStyle(ownFormat_, format); }
    void setControlFormat(const std::optional<scene::TextFormat>& format) { change(controlFormat_, format); }
    /// The format in force, with the renderer's alignment and leading.
    scene::TextFormat textFormat() const;

    void setTextAlign(scene::Align align) { setStyle(align_, align); }
    void setLeading(double leading) { setStyle(leading_, leading); }
    void setWordWrap(bool wrap) { setStyle(wordWrap_, wrap); }
    /// Wrapped text takes the narrowest width that needs no more lines, so that a last line is not left with a word.
    void setBalancedWrap(bool balanced) { setStyle(balancedWrap_, balanced); }
    void setHtml(bool html) { setStyle(html_, html); }
    void setHalo(double width) { field_->setHalo(width); }

    std::type_index styleClass() const override { return typeid(TextRenderer); }

private:
    void commitProperties() override;
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;
    double balancedWidth(double maxWidth) const;

    std::shared_ptr<scene::TextField> field_;
    std::string text_;
    Styled<scene::TextFormat> ownFormat_;
    std::optional<scene::TextFormat> controlFormat_;
    Styled<std::optional<scene::Align>> align_;
    Styled<std::optional<double>> leading_;
    Styled<bool> wordWrap_;
    Styled<bool> balancedWrap_;
    Styled<bool> html_;
};

} // namespace toolkit
