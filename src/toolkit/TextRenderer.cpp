#include "toolkit/TextRenderer.hpp"

namespace toolkit {

TextRenderer::TextRenderer() : field_(addNew<scene::TextField>()) {
    setTouchable(false);
}

scene::TextFormat TextRenderer::textFormat() const {
    scene::TextFormat format = controlFormat_.value_or(ownFormat_.value);
    format.align = align_.value.value_or(format.align);
    if (leading_.value)
        format.leading = leading_.value;
    return format;
}

void TextRenderer::commitProperties() {
    field_->setText(text_);
    field_->setFormat(textFormat());
    field_->setHtml(html_.value);
    field_->setOverflow(wordWrap_.value ? scene::Overflow::Wrap : scene::Overflow::Ellipsis);
}

scene::Size TextRenderer::measureContent(double maxWidth) {
    return text_.empty() ? scene::Size{} : field_->measure(maxWidth);
}

void TextRenderer::layOut(const scene::Rect& inner) {
    field_->setPosition(inner.topLeft());
    field_->setBoxWidth(inner.width);
}

} // namespace toolkit
