#pragma once

#include "scene/TouchEvent.hpp"
#include "toolkit/Control.hpp"
#include "toolkit/Factory.hpp"
#include "toolkit/TextEditor.hpp"

namespace toolkit {

/// A field for one line of text. It sends "change" whenever the text changes, whoever changed it.
class TextInput : public Control {
public:
    TextInput();

    std::string text() const;
    void setText(const std::string& text);
    std::string selectedText() const;
    void selectAll();

    /// Limits on what is typed or pasted.
    void setMaxChars(int count) { buffer_.setMaxLength(count); }
    void setAllowedCharacters(const std::string& characters);
    void setEditable(bool editable) { change(editable_, editable); }

    void setTextEditorFactory(const Factory<TextEditor>& factory);
    /// Takes the keyboard focus, whether or not the focus manager is on.
    void setFocus();

    State state() const override;
    bool handleKey(const scene::KeyboardEvent& event) override;
    bool takesText() const override { return editable_; }
    void handleText(const std::string& text) override;
    std::type_index styleClass() const override { return typeid(TextInput); }

protected:
    void commitProperties() override;
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;

private:
    void onFocusChanged();
    void onTouch(const scene::TouchEvent& event);
    bool applyKey(const scene::KeyboardEvent& event);
    bool applyShortcut(scene::Key key);
    void announceEdit(const std::u32string& before);

    TextBuffer buffer_;
    Styled<Factory<TextEditor>> editorFactory_;
    std::shared_ptr<TextEditor> editor_;
    bool editorOutdated_ = true;
    bool editable_ = true;
    bool focused_ = false;
};

} // namespace toolkit
