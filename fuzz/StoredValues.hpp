#pragma once

#include <cstdint>
#include <span>

/// What the fuzz targets of the stores share.
namespace fuzz {

/// Empties the store of that name and fills it from the bytes: one AMF 3 object whose members are the keys and their
/// values. Bytes that do not decode, or decode to something else, leave the store empty, as a damaged file would.
///
/// The stores live in a folder of their own that goes with the process.
void fillStore(const char* name, std::span<const std::uint8_t> bytes);

} // namespace fuzz
