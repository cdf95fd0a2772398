/*
 * Builds a row around a label made at once and an icon made only when an item first brings one,
 * and turns a tap into selection and then a bubbling "triggered".
 */
#include "toolkit/TextItemRenderer.hpp"

#include "toolkit/Toolkit.hpp"

namespace toolkit {

TextItemRenderer::TextItemRenderer()
    : taps_(*this, {this, &TextItemRenderer::onTap}, {this, &TextItemRenderer::refreshState}),
      label_(makePart(Toolkit::instance().defaults().textRendererFactory)) {
    setLayout(HorizontalLayout{.verticalAlign = Alignment::Center});
    label_->setLayoutData({.percentWidth = 100});
    addChild(label_);
}

void TextItemRenderer::commitProperties() {
    ItemRenderer::commitProperties();
    label_->setText(item().label);
    if (const auto* format = formats_.find(state()))
        label_->setControlFormat(format->value);
    // One icon part serves all later items, so a row that is used again does not gather icons.
    if (!icon_ && item().icon && iconLoaderFactory_.value) {
        icon_ = makePart(iconLoaderFactory_.value);
        addChildAt(icon_, 0);
    }
    if (icon_)
        icon_->setSource(item().icon);
}

void TextItemRenderer::onTap() {
    setSelected(true);
    bubbleEvent(scene::Event::TRIGGERED);
}

} // namespace toolkit
