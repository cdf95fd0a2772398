#pragma once

#include "toolkit/Control.hpp"

namespace toolkit {

/// Gives a control its look. Like every callback it ends with its receiver.
using StyleFunction = scene::Callback<void(Control&)>;

/// A style function from a method that takes the control as its own class.
template <class T, class Owner, std::derived_from<Control> Kind>
StyleFunction styleFunction(T* receiver, void (Owner::*method)(Kind&)) {
    return scene::Callback<void(Kind&)>(receiver, method).template accepting<Control>();
}
template <class T, class Owner, std::derived_from<Control> Kind>
StyleFunction styleFunction(const T* receiver, void (Owner::*method)(Kind&) const) {
    return scene::Callback<void(Kind&)>(receiver, method).template accepting<Control>();
}

/// The style functions of one control class. An empty function removes a binding.
class StyleEntry {
public:
    const StyleFunction& defaultFunction() const { return default_; }
    void setDefaultFunction(StyleFunction function) { default_ = std::move(function); }

    StyleFunction function(std::string_view styleName) const;
    void setFunction(std::string_view styleName, StyleFunction function);

    /// Runs the function of each of the control's names in turn or, if none has one, the default.
    void apply(Control& control) const;

private:
    StyleFunction default_;
    std::map<std::string, StyleFunction, std::less<>> named_;
};

/// The looks of all controls, by control class and style name.
class StyleRegistry {
public:
    template <std::derived_from<Control> Kind>
    StyleEntry& entry() {
        return entries_[typeid(Kind)];
    }

    void apply(Control& control) const;

private:
    std::map<std::type_index, StyleEntry> entries_;
};

} // namespace toolkit
