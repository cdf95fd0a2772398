#pragma once

#include "toolkit/ToggleButton.hpp"

namespace toolkit {

/// A check box: a toggle button whose icon shows the tick.
class Check : public ToggleButton {
public:
    using ToggleButton::ToggleButton;

    std::type_index styleClass() const override { return typeid(Check); }
};

} // namespace toolkit
