#pragma once

#include "scene/Callback.hpp"

namespace toolkit {

/// Makes a part of a control, new on every call.
template <class Part>
using Factory = std::function<std::shared_ptr<Part>()>;

/// A part from the factory, or a plain one where there is no factory.
template <class Part>
std::shared_ptr<Part> makePart(const Factory<Part>& factory) {
    std::shared_ptr<Part> part = factory ? factory() : nullptr;
    return part ? part : scene::make<Part>();
}

} // namespace toolkit
