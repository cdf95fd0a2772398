/*
 * Looks up a control's entry by its style class and runs the functions bound to its style names,
 * or else the default.
 */
#include "toolkit/StyleRegistry.hpp"

namespace toolkit {

StyleFunction StyleEntry::function(std::string_view styleName) const {
    const auto found = named_.find(styleName);
    return found == named_.end() ? StyleFunction{} : found->second;
}

void StyleEntry::setFunction(std::string_view styleName, StyleFunction function) {
    named_[std::string(styleName)] = std::move(function);
}

void StyleEntry::apply(Control& control) const {
    bool named = false;
    // Walks a copy, because a style function may change the control's names.
    for (const std::string& name : std::vector(control.styleNames())) {
        // An empty function counts as no binding, so it does not hold back the default.
        if (const StyleFunction style = function(name)) {
            style(control);
            named = true;
        }
    }
    if (!named)
        default_(control);
}

void StyleRegistry::apply(Control& control) const {
    if (const auto found = entries_.find(control.styleClass()); found != entries_.end())
        found->second.apply(control);
}

} // namespace toolkit
