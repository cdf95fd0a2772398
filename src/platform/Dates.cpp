/*
 * Writes moments as local date and time text with ICU, either in the host locale's short style or
 * by a fixed pattern. Both routes end in write, which takes the UTC offset from the C library.
 */
#include "platform/Dates.hpp"

#include "platform/Errors.hpp"
#include "platform/Host.hpp"
#include "platform/Locale.hpp"

#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <ctime>
#include <map>
#include <memory>

namespace platform {
namespace {

/// Asked of the C library, whose time zone rules the system keeps up to date.
std::int32_t utcOffsetMilliseconds(Time time) {
    // Rounds down, so moments before 1970 also land in the right second.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm local{};
    // localtime_r need not reread the time zone settings by itself.
    tzset();
    return localtime_r(&seconds, &local) ? static_cast<std::int32_t>(local.tm_gmtoff * 1000) : 0;
}

std::string write(icu::DateFormat& format, Time time) {
    // The offset belongs to the moment being written, not to now, so a summer date read in winter
    // keeps its summer hour. Two hours ahead of UTC is 7,200,000 milliseconds.
    format.setTimeZone(icu::SimpleTimeZone(utcOffsetMilliseconds(time), "Local"));
    icu::UnicodeString written;
    std::string text;
    return printable(format.format(static_cast<UDate>(time.time_since_epoch().count()), written).toUTF8String(text));
}

/// Kept, because making one is slow and a folder listing asks for every row.
icu::DateFormat* shortFormat(const std::string& locale) {
    static std::map<std::string, std::unique_ptr<icu::DateFormat>> formats;
    auto& format = formats[locale];
    // A failed creation leaves the entry null, so the next call tries again.
    if (!format) {
        const icu::Locale withLatinDigits((locale + "@numbers=latn").c_str());
        format.reset(
            icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kShort, withLatinDigits));
    }
    return format.get();
}

} // namespace

std::string shortDateTimeText(Time time) {
    icu::DateFormat* format = shortFormat(Host::instance().timeLocale());
    // Without a locale format, a fixed pattern stands in.
    return format ? write(*format, time) : dateTimeText(time, "yyyy-MM-dd HH:mm");
}

std::string dateTimeText(Time time, std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), icu::Locale(DEFAULT_LOCALE), status);
    if (U_FAILURE(status))
        throw ArgumentError("Invalid date pattern.");
    return write(format, time);
}

} // namespace platform
