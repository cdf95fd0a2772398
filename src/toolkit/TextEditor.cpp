/*
 * Draws a buffer as a text field between a selection quad and a caret quad. show() must run after
 * each change to the buffer, because positionAt() works with the text and the scroll offset it
 * left behind.
 */
#include "toolkit/TextEditor.hpp"

#include "scene/text/Utf8.hpp"

namespace toolkit {
namespace {

constexpr scene::Color SELECTION_COLOR = 0xADD6FF;
constexpr double CARET_WIDTH = 1.5;

} // namespace

TextEditor::TextEditor(const scene::TextFormat& format)
    : selection_(addNew<scene::Quad>(1, 1, SELECTION_COLOR)),
      field_(addNew<scene::TextField>()),
      caret_(addNew<scene::Quad>(CARET_WIDTH, 1)) {
    setTextFormat(format);
    setTouchable(false);
}

void TextEditor::setTextFormat(const scene::TextFormat& format) {
    format_ = format;
    field_->setFormat(format);
    caret_->setColor(format.color);
}

void TextEditor::show(const TextBuffer& buffer, bool editing, double width) {
    length_ = buffer.text().size();
    field_->setText(scene::encodeUtf8(buffer.text()));
    const double spare = width - field_->width();
    const double caretOffset = editing ? offsetOf(buffer.caret()) : 0;
    if (spare >= 0)
        field_->setX(spare * scene::shareOf(format_.align));
    else
        field_->setX(std::clamp(std::clamp(field_->x(), -caretOffset, width - caretOffset), spare, 0.0));

    const double selectionOffset = offsetOf(buffer.selectionBegin());
    selection_->setVisible(editing && buffer.hasSelection());
    selection_->setX(field_->x() + selectionOffset);
    selection_->setSize(offsetOf(buffer.selectionEnd()) - selectionOffset, lineHeight());
    caret_->setVisible(editing && !buffer.hasSelection());
    caret_->setX(field_->x() + caretOffset - CARET_WIDTH / 2);
    caret_->setHeight(lineHeight());
    // The caret straddles its position, so at either edge half of it would be cut off without the
    // margin.
    setClipRect(scene::Rect{0, 0, width, lineHeight()}.inflated(CARET_WIDTH, lineHeight()));
}

std::size_t TextEditor::positionAt(double x) const {
    std::size_t position = 0;
    // Passes a character once x lies beyond its middle.
    while (position < length_ && field_->x() + (offsetOf(position) + offsetOf(position + 1)) / 2 < x)
        ++position;
    return position;
}

} // namespace toolkit
