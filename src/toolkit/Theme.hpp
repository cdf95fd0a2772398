#pragma once

#include "toolkit/Toolkit.hpp"

namespace toolkit {

/// The base of a theme: the object whose methods are bound in the style registry.
class Theme : public scene::EventDispatcher {
public:
    template <std::derived_from<Control> Kind>
    static StyleEntry& styleEntry() {
        return Toolkit::instance().styles().entry<Kind>();
    }
};

} // namespace toolkit
