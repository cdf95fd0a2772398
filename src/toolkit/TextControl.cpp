/*
 * Creates the text renderer when needed and, on each commit, hands it the text, style name and
 * format for the current state.
 */
#include "toolkit/TextControl.hpp"

#include "toolkit/Toolkit.hpp"

namespace toolkit {

scene::TextFormat TextControl::textFormat() {
    validate();
    return renderer_->textFormat();
}

void TextControl::setTextRendererFactory(const Factory<TextRenderer>& factory) {
    // The |= keeps an earlier request alive when a later call changes nothing.
    rendererOutdated_ |= setStyle(rendererFactory_, factory);
}

void TextControl::commitProperties() {
    if (std::exchange(rendererOutdated_, false)) {
        if (renderer_)
            renderer_->dispose();
        renderer_ = makePart(rendererFactory_.value ? rendererFactory_.value
                                                    : Toolkit::instance().defaults().textRendererFactory);
        addChild(renderer_);
    }
    const Styled<scene::TextFormat>* format = formats_.find(state());
    renderer_->setStyleName(rendererStyleName_.value);
    // No format for the state or its fallbacks means that none is imposed on the renderer.
    renderer_->setControlFormat(format ? std::optional(format->value) : std::nullopt);
    renderer_->setText(text());
}

} // namespace toolkit
