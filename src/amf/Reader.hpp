#pragma once

#include "amf/Value.hpp"

/// Decoding.
namespace amf {

/// The value at the start of the bytes; what follows it is ignored. The bytes are not trusted: anything truncated,
/// cyclic, beyond the limits of `Value` or of a type that `Value` lacks throws `FormatError`.
Value decode(std::span<const std::uint8_t> bytes);

} // namespace amf
