#pragma once

#include "toolkit/Button.hpp"
#include "toolkit/LayoutGroup.hpp"

namespace toolkit {

/// One button of a group: its label and what pressing it does, if anything.
struct ButtonItem {
    std::string label;
    scene::Action triggered;
};

struct ButtonGroupEvent : scene::Event {
    /// Sent after the item's own action.
    static constexpr scene::EventType<ButtonGroupEvent> TRIGGERED{"triggered"};

    ButtonItem item;
};

/// A row or column of buttons.
class ButtonGroup final : public LayoutGroup {
public:
    ButtonGroup() : LayoutGroup(HorizontalLayout{}) {}

    void setItems(const std::vector<ButtonItem>& items);
    void setButtonStyleName(std::string_view name);

    std::type_index styleClass() const override { return typeid(ButtonGroup); }

private:
    void onPress(const ButtonItem& item);

    std::vector<std::shared_ptr<Button>> buttons_;
    std::string buttonStyleName_;
};

} // namespace toolkit
