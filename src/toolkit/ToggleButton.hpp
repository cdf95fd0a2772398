#pragma once

#include "toolkit/Button.hpp"

namespace toolkit {

class ToggleGroup;

/// A button that is selected or not. A tap flips it and then sends "triggered", so a listener has the last word.
/// It sends "change" whenever the selection changes.
class ToggleButton : public Button {
public:
    using Button::Button;

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);

    void trigger() override;
    State state() const override { return withSelection(Button::state(), selected_); }
    std::type_index styleClass() const override { return typeid(ToggleButton); }

private:
    friend class ToggleGroup;

    bool selected_ = false;
    bool inGroup_ = false;
};

} // namespace toolkit
