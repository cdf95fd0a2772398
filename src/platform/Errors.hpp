#pragma once

#include <stdexcept>

/// The kinds of error that the application throws.
namespace platform {

struct IllegalOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

struct ArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct RangeError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// The application cannot go on. Unlike other errors it ends the main loop; the user is shown its text.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace platform
