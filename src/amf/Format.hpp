#pragma once

#include <cstdint>

/// The constants of the AMF 3 encoding that the reader and the writer share.
namespace amf::format {

enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Array = 0x09,
    Object = 0x0A,
};

/// Lengths, references and integers are 29 bits in one to four bytes. The first three bytes give seven bits each and
/// say whether another follows; a fourth gives all its eight.
inline constexpr std::uint32_t U29_RANGE = 1U << 29;
inline constexpr std::uint8_t MORE_FOLLOWS = 0x80;
inline constexpr std::int32_t MAX_INTEGER = (1 << 28) - 1;
inline constexpr std::int32_t MIN_INTEGER = -(1 << 28);

/// The low bits of the number that opens a string, array or object. The first flag that is clear makes the bits above
/// it an index into that flag's reference table.
inline constexpr std::uint32_t INLINE_VALUE = 0b0001;
inline constexpr std::uint32_t INLINE_TRAITS = 0b0010;
inline constexpr std::uint32_t EXTERNALIZABLE = 0b0100;
inline constexpr std::uint32_t DYNAMIC = 0b1000;
inline constexpr int VALUE_FLAG_BITS = 1;
inline constexpr int TRAITS_REFERENCE_FLAG_BITS = 2;
inline constexpr int TRAITS_FLAG_BITS = 4;

} // namespace amf::format
