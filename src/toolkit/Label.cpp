/*
 * Measures and places a single text, whose height follows from the width it is given.
 */
#include "toolkit/Label.hpp"

#include "toolkit/LayoutItem.hpp"

namespace toolkit {

Label::Label(const std::string& text, std::string_view styleName) {
    setText(text);
    setStyleName(styleName);
}

void Label::commitProperties() {
    TextControl::commitProperties();
    textRenderer().setWordWrap(wordWrap_.value);
}

scene::Size Label::measureContent(double maxWidth) {
    return LayoutItem(textRenderer()).preferredSize(maxWidth);
}

void Label::layOut(const scene::Rect& inner) {
    const LayoutItem item(textRenderer());
    const double height = item.preferredHeight(inner.width);
    // In a height of 50, a text of 20 starts 15 down. A text taller than the label starts at the
    // top and runs over the bottom.
    item.place({inner.x, inner.y + std::max(0.0, inner.height - height) / 2, inner.width, height});
}

} // namespace toolkit
