/*
 * Edits a string through a caret and an anchor, between which the selection lies. Changes to the
 * text end in moveTo(), which keeps the caret within the text.
 */
#include "toolkit/TextBuffer.hpp"

namespace toolkit {
namespace {

bool isControl(char32_t code) {
    return code < U' ' || (code >= 0x7F && code < 0xA0);
}

} // namespace

void TextBuffer::setText(std::u32string text) {
    text_ = std::move(text);
    moveTo(text_.size(), false);
}

void TextBuffer::moveTo(std::size_t position, bool extendSelection) {
    caret_ = std::min(position, text_.size());
    if (!extendSelection)
        anchor_ = caret_;
}

void TextBuffer::moveLeft(bool extendSelection) {
    // A plain move with a selection only collapses it to its left edge.
    moveTo(hasSelection() && !extendSelection ? selectionBegin() : caret_ - (caret_ > 0 ? 1 : 0), extendSelection);
}

void TextBuffer::moveRight(bool extendSelection) {
    moveTo(hasSelection() && !extendSelection ? selectionEnd() : caret_ + 1, extendSelection);
}

void TextBuffer::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextBuffer::insert(std::u32string text) {
    // Control characters go even if the allowed ones name them.
    std::erase_if(text, [&](char32_t code) {
        return isControl(code) || (!allowed_.empty() && allowed_.find(code) == allowed_.npos);
    });
    const std::size_t kept = text_.size() - (selectionEnd() - selectionBegin());
    // With 8 characters, 3 of them selected, and a limit of 10, 5 are kept and 5 may enter. The
    // inner min stops the unsigned subtraction from wrapping when setText() has exceeded the
    // limit.
    text.resize(std::min(text.size(), maxLength_ - std::min(maxLength_, kept)));
    if (!text.empty())
        replaceSelection(text);
}

void TextBuffer::eraseBackward() {
    // Selects the character before the caret; at the start nothing is selected and nothing is
    // erased.
    if (!hasSelection())
        moveLeft(true);
    replaceSelection({});
}

void TextBuffer::eraseForward() {
    if (!hasSelection())
        moveRight(true);
    replaceSelection({});
}

void TextBuffer::replaceSelection(const std::u32string& text) {
    const std::size_t begin = selectionBegin();
    text_.replace(begin, selectionEnd() - begin, text);
    moveTo(begin + text.size(), false);
}

} // namespace toolkit
