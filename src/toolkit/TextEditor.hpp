#pragma once

#include "scene/Quad.hpp"
#include "scene/Sprite.hpp"
#include "scene/TextField.hpp"
#include "toolkit/TextBuffer.hpp"

namespace toolkit {

/// Shows the text of a text input with its selection and its caret, scrolled so that the caret is in view. The caret
/// does not blink, so that a screen that is left alone draws nothing.
class TextEditor final : public scene::Sprite {
public:
    explicit TextEditor(const scene::TextFormat& format = {});

    void setTextFormat(const scene::TextFormat& format);

    double lineHeight() const { return field_->height(); }
    void show(const TextBuffer& buffer, bool editing, double width);
    /// The place between two characters that lies nearest to an x of the editor's space.
    std::size_t positionAt(double x) const;

private:
    double offsetOf(std::size_t position) const { return field_->layout().caretOffset(position); }

    scene::TextFormat format_;
    std::shared_ptr<scene::Quad> selection_;
    std::shared_ptr<scene::TextField> field_;
    std::shared_ptr<scene::Quad> caret_;
    std::size_t length_ = 0;
};

} // namespace toolkit
