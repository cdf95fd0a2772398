#pragma once

#include <algorithm>
#include <string>

namespace toolkit {

/// One line of text that is being edited, with its caret and selection. Positions count code points.
class TextBuffer {
public:
    const std::u32string& text() const { return text_; }
    /// Takes the text as it is, whatever the limits, and puts the caret at its end.
    void setText(std::u32string text);

    /// Limits on what is typed or pasted. With no allowed characters named, all but the control characters are.
    void setMaxLength(std::size_t length) { maxLength_ = length; }
    void setAllowedCharacters(std::u32string characters) { allowed_ = std::move(characters); }

    std::size_t caret() const { return caret_; }
    std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    std::u32string selectedText() const { return text_.substr(selectionBegin(), selectionEnd() - selectionBegin()); }

    void moveTo(std::size_t position, bool extendSelection);
    void moveLeft(bool extendSelection);
    void moveRight(bool extendSelection);
    void selectAll();

    /// Replaces the selection by as much of the text as the limits let in. If that is nothing, the selection stays.
    void insert(std::u32string text);
    void eraseBackward();
    void eraseForward();

private:
    void replaceSelection(const std::u32string& text);

    std::u32string text_;
    std::u32string allowed_;
    std::size_t maxLength_ = std::u32string::npos;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
};

} // namespace toolkit
