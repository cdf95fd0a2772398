#include "toolkit/TextRenderer.hpp"

#include "platform/Numbers.hpp"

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
    if (text_.empty())
        return {};
    if (wordWrap_.value && balancedWrap_.value)
        return field_->measure(balancedWidth(maxWidth));
    return field_->measure(maxWidth);
}

// The narrowest width, to a unit, at which the text takes no more lines than at the widest. Laid out at the width that
// it then measures, the text breaks as it did when it was measured.
double TextRenderer::balancedWidth(double maxWidth) const {
    constexpr double PRECISION = 1;
    const scene::Size widest = field_->measure(maxWidth);
    // A text that does not wrap has nothing to share out, and narrowing it would only drop the spaces at its end.
    if (widest.height <= field_->measure(platform::INFINITE).height)
        return widest.width;
    double fits = widest.width;
    double tooNarrow = 0;
    while (fits - tooNarrow > PRECISION) {
        const double middle = (fits + tooNarrow) / 2;
        (field_->measure(middle).height > widest.height ? tooNarrow : fits) = middle;
    }
    return fits;
}

void TextRenderer::layOut(const scene::Rect& inner) {
    field_->setPosition(inner.topLeft());
    field_->setBoxWidth(inner.width);
}

} // namespace toolkit
