#pragma once

#include "amf/Value.hpp"

/// Encoding.
namespace amf {

/// Texts and traits that recur, and arrays and objects that are shared, are written once and then referred to.
std::vector<std::uint8_t> encode(const Value& value);

} // namespace amf
