/*
 * Formats numbers with ICU by the host's locale. The ICU formatter is built on the first call and
 * kept in a shared pointer, so copies made after that call share it.
 */
#include "platform/NumberFormatter.hpp"

#include "platform/Host.hpp"
#include "platform/Locale.hpp"
#include "platform/Numbers.hpp"

#include <unicode/numberformatter.h>

namespace platform {
namespace {

icu::number::LocalizedNumberFormatter makeFormatter(const NumberFormatter::Options& options) {
    // The fonts have no other digits.
    const std::string locale = Host::instance().numberLocale() + "@numbers=latn";
    const int leastDigits = options.trailingZeros ? options.fractionDigits : 0;
    // Halves go toward positive infinity, so -2.5 becomes -2. The sign setting leaves the minus
    // off a rounded zero: -0.4 without fraction digits is "0".
    return icu::number::NumberFormatter::withLocale(locale.c_str())
        .precision(icu::number::Precision::minMaxFraction(leastDigits, options.fractionDigits))
        .roundingMode(UNUM_ROUND_HALF_CEILING)
        .grouping(options.grouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
        .sign(UNUM_SIGN_NEGATIVE);
}

} // namespace

struct NumberFormatter::Rules {
    icu::number::LocalizedNumberFormatter formatter;
};

std::string NumberFormatter::format(double value) const {
    if (!rules_)
        rules_ = std::make_shared<Rules>(Rules{makeFormatter(options_)});
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    rules_->formatter.formatDouble(value, status).toString(status).toUTF8String(text);
    // ICU carries a failure along in the status, so one check covers all the calls above.
    return U_SUCCESS(status) ? printable(text) : numberText(value);
}

} // namespace platform
