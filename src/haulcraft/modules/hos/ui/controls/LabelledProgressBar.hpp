#pragma once

#include "toolkit/Label.hpp"
#include "toolkit/ProgressBar.hpp"

namespace haulcraft::hos {

/// A bar from 0 to 1 with a text in it, whose background turns red when it is empty.
class LabelledProgressBar final : public toolkit::ProgressBar {
public:
    LabelledProgressBar();

    const std::string& text() const { return label_->text(); }
    void setText(const std::string& text) { label_->setText(text); }
    void setValue(double value) override;
    using ProgressBar::setSize;
    void setSize(double size) { setWidth(size); }

    /// What the background turns to when the value rises above zero again.
    void setBackgroundColor(scene::Color color) { backgroundColor_ = color; }
    scene::Color redColor() const { return redColor_; }
    void setRedColor(scene::Color color) { redColor_ = color; }

    std::type_index styleClass() const override { return typeid(LabelledProgressBar); }

private:
    void onStyled() override;
    void layOut(const scene::Rect& inner) override;

    bool isEmpty() const { return value() <= 0; }
    void showWhetherEmpty();

    std::shared_ptr<toolkit::Label> label_;
    scene::Color backgroundColor_ = scene::WHITE;
    scene::Color redColor_ = scene::WHITE;
};

} // namespace haulcraft::hos
