#pragma once

#include <memory>
#include <string>

namespace platform {

/// Writes numbers the way the host's locale does: "1,050" or "1.050". Halves round upward.
class NumberFormatter {
public:
    struct Options {
        int fractionDigits = 0;
        /// Whether 40 with one fraction digit is "40.0" and not "40".
        bool trailingZeros = false;
        bool grouping = true;
    };

    /// Whole numbers with grouping separators.
    NumberFormatter() = default;
    explicit NumberFormatter(Options options) : options_(options) {}

    /// The locale's data is loaded by the first call, not by the constructor.
    std::string format(double value) const;

private:
    struct Rules;

    Options options_;
    mutable std::shared_ptr<const Rules> rules_;
};

} // namespace platform
