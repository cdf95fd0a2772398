#pragma once

#include <optional>
#include <string>

namespace platform {

struct SaveResult {
    /// `Refused`: the system would not let the file be written there.
    enum class Outcome { Saved, Cancelled, Failed, Refused, Unavailable };

    Outcome outcome = Outcome::Saved;
    /// For the user, when the outcome is `Failed`, `Refused` or `Unavailable`.
    std::string message;
};

/// A save dialog that is open beside the application. Destroying it closes it without saving.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;

    /// Never waits. Nothing while the user is choosing; from then on the result, the file having been written.
    virtual std::optional<SaveResult> poll() = 0;
};

} // namespace platform
