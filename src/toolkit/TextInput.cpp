/*
 * Routes keys, typed text and touches into a text buffer, which holds the text, caret and
 * selection. Handlers change the buffer and then invalidate, and layOut() shows the result through
 * the editor. Edits by key, typing or setText() pass through announceEdit() with a copy of the
 * earlier text, so that only a real difference sends a change event.
 */
#include "toolkit/TextInput.hpp"

#include "platform/Host.hpp"
#include "scene/text/Utf8.hpp"
#include "toolkit/Toolkit.hpp"

namespace toolkit {

using scene::Key;

TextInput::TextInput() {
    setFocusEnabled(true);
    addEventListener(FOCUS_IN, this, &TextInput::onFocusChanged);
    addEventListener(FOCUS_OUT, this, &TextInput::onFocusChanged);
    addEventListener(scene::TouchEvent::TOUCH, this, &TextInput::onTouch);
}

std::string TextInput::text() const {
    return scene::encodeUtf8(buffer_.text());
}

void TextInput::setText(const std::string& text) {
    const std::u32string before = buffer_.text();
    // Setting the same text again leaves the caret and selection alone.
    if (std::u32string after = scene::decodeUtf8(text); after != before) {
        buffer_.setText(std::move(after));
        announceEdit(before);
    }
}

std::string TextInput::selectedText() const {
    return scene::encodeUtf8(buffer_.selectedText());
}

void TextInput::selectAll() {
    buffer_.selectAll();
    invalidate();
}

void TextInput::setAllowedCharacters(const std::string& characters) {
    buffer_.setAllowedCharacters(scene::decodeUtf8(characters));
}

void TextInput::setTextEditorFactory(const Factory<TextEditor>& factory) {
    editorOutdated_ |= setStyle(editorFactory_, factory);
}

void TextInput::setFocus() {
    FocusManager::instance().setFocus(this);
}

State TextInput::state() const {
    // Being disabled takes precedence over having the focus.
    return isEnabled() && focused_ ? State::Focused : Control::state();
}

bool TextInput::handleKey(const scene::KeyboardEvent& event) {
    const std::u32string before = buffer_.text();
    // Moving the caret also counts as handled: it needs a redraw, but announceEdit() then finds
    // the text unchanged and sends no event.
    if (!editable_ || !applyKey(event))
        return false;
    announceEdit(before);
    return true;
}

void TextInput::handleText(const std::string& text) {
    if (!editable_)
        return;
    const std::u32string before = buffer_.text();
    buffer_.insert(scene::decodeUtf8(text));
    announceEdit(before);
}

bool TextInput::applyKey(const scene::KeyboardEvent& event) {
    switch (event.keyCode) {
    case Key::Left:
        buffer_.moveLeft(event.shiftKey);
        return true;
    case Key::Right:
        buffer_.moveRight(event.shiftKey);
        return true;
    case Key::Home:
    case Key::End:
        buffer_.moveTo(event.keyCode == Key::Home ? 0 : buffer_.text().size(), event.shiftKey);
        return true;
    case Key::Backspace:
        buffer_.eraseBackward();
        return true;
    case Key::Delete:
        buffer_.eraseForward();
        return true;
    case Key::Insert:
        // Shift+Insert pastes; Insert alone is left unhandled.
        return event.shiftKey && applyShortcut(Key::V);
    default:
        // Windows reports AltGr as Ctrl+Alt, and AltGr types characters on many keyboards, so that
        // pair must not trigger a shortcut.
        return event.ctrlKey && !event.altKey && applyShortcut(event.keyCode);
    }
}

bool TextInput::applyShortcut(Key key) {
    platform::Host& host = platform::Host::instance();
    if (key == Key::A) {
        buffer_.selectAll();
    } else if (key == Key::V) {
        // Pasted text passes the same limits as typed text.
        buffer_.insert(scene::decodeUtf8(host.clipboardText()));
    } else if ((key == Key::C || key == Key::X) && buffer_.hasSelection()) {
        host.setClipboardText(selectedText());
        // The selection is known to exist here, so this erases it and not the character after the
        // caret.
        if (key == Key::X)
            buffer_.eraseForward();
    } else {
        // Copy or cut without a selection ends here too, which leaves the clipboard untouched and
        // the key unhandled.
        return false;
    }
    return true;
}

void TextInput::announceEdit(const std::u32string& before) {
    invalidate();
    if (buffer_.text() != before)
        dispatchEvent(scene::Event::CHANGE);
}

void TextInput::onFocusChanged() {
    focused_ = hasFocus();
    refreshState();
}

void TextInput::onTouch(const scene::TouchEvent& event) {
    const scene::Touch& touch = event.touch;
    const bool drags = touch.phase == scene::TouchPhase::Moved;
    // A touch may arrive before the first commit has made the editor.
    if (!isEnabled() || !editor_ || !(drags || touch.phase == scene::TouchPhase::Began))
        return;
    // The beginning touch sets both caret and anchor; moves shift only the caret, which stretches
    // the selection.
    buffer_.moveTo(editor_->positionAt(touch.location(*editor_).x), drags);
    invalidate();
}

void TextInput::commitProperties() {
    // A changed buffer needs no work here, as layOut() passes it to the editor.
    if (!std::exchange(editorOutdated_, false))
        return;
    if (editor_)
        editor_->dispose();
    editor_ = makePart(editorFactory_.value ? editorFactory_.value : Toolkit::instance().defaults().textEditorFactory);
    addChild(editor_);
}

scene::Size TextInput::measureContent(double) {
    // The text asks for no width of its own, so typing does not resize the control.
    return {0, editor_->lineHeight()};
}

void TextInput::layOut(const scene::Rect& inner) {
    // Without focus or when not editable, the editor shows neither caret nor selection, though the
    // buffer keeps both.
    editor_->show(buffer_, focused_ && editable_, inner.width);
    editor_->setPosition(inner.x, inner.center().y - editor_->lineHeight() / 2);
}

} // namespace toolkit
