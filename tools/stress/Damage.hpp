#pragma once

#include "amf/Value.hpp"
#include "stress/Dice.hpp"

namespace stress {

/// The value with one change somewhere inside it. The result is well-formed, so it gets past the decoder to the code
/// that has to make sense of it.
amf::Value damaged(const amf::Value& value, Dice& dice);

} // namespace stress
