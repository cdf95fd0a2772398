#pragma once

#include <stdexcept>

/// What can be wrong with stored data. Catching `amf::Error` covers both decoding a record and taking it apart.
namespace amf {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bytes are not a value that can be read, or a value would be too large or too deeply nested.
struct FormatError : Error {
    using Error::Error;
};

/// A value is of another kind than was asked for.
struct TypeError : Error {
    using Error::Error;
};

} // namespace amf
