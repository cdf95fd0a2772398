/*
 * Checks which locale the environment selects and how numbers and dates are written in it. The
 * formatting calls take no locale themselves: a Host built just before them supplies it, so it has
 * to stay in scope while they run.
 */
#include "platform/Locale.hpp"

#include "platform/Dates.hpp"
#include "platform/Host.hpp"
#include "platform/NumberFormatter.hpp"
#include "platform/ScopedVariable.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono;

TEST(Locale, FollowsTheEnvironmentAndTakesCForUsEnglish) {
    // An empty LC_ALL counts as unset, as does the missing LC_TIME, which therefore falls back to
    // LANG without its encoding.
    const ScopedVariable all("LC_ALL", "");
    const ScopedVariable language("LANG", "de_CH.UTF-8");
    const ScopedVariable numbers("LC_NUMERIC", "C.UTF-8");
    const ScopedVariable time("LC_TIME", std::nullopt);

    EXPECT_EQ(environmentLocale("LC_NUMERIC"), "en_US");
    EXPECT_EQ(environmentLocale("LC_TIME"), "de_CH");
}

TEST(Locale, FormatsNumbers) {
    // A half is rounded up, a result of zero loses its minus sign, and fractionDigits is an upper
    // limit unless trailing zeros are asked for. The Egyptian case expects Western digits.
    const std::tuple<const char*, NumberFormatter::Options, double, const char*> cases[] = {
        {"en_US", {}, 1050, "1,050"},
        {"en_US", {}, 2.5, "3"},
        {"en_US", {}, -0.4, "0"},
        {"en_US", {.grouping = false}, 34000, "34000"},
        {"en_US", {.fractionDigits = 1}, 40, "40"},
        {"en_US", {.fractionDigits = 1, .trailingZeros = true}, 40, "40.0"},
        {"de_DE", {.fractionDigits = 1}, 1234.56, "1.234,6"},
        {"fr_CA", {}, 12000, "12\u00A0000"},
        {"fr_FR", {}, 12000, "12\u00A0000"},
        {"ar_EG", {}, -12, "-12"},
    };
    for (const auto& [locale, options, number, text] : cases) {
        const Host host({.numberLocale = locale});
        EXPECT_EQ(NumberFormatter(options).format(number), text) << locale;
    }
}

TEST(Locale, FormatsDatesInLocalTime) {
    const ScopedVariable zone("TZ", "EST5");
    // EST5 is five hours behind UTC all year, so 04:59:58 on 1 January is still 23:59:58 on 31
    // December. The pattern's hh counts twelve hours and gives 11.
    const Time newYearsEve = sys_days(2026y / January / 1) + 4h + 59min + 58s;
    for (const auto& [locale, text] : {std::pair{"en_US", "12/31/25, 11:59\u00A0PM"}, {"de_DE", "31.12.25, 23:59"}}) {
        const Host host({.timeLocale = locale});
        EXPECT_EQ(shortDateTimeText(newYearsEve), text);
        EXPECT_EQ(dateTimeText(newYearsEve, "yyMMddhhmmss"), "251231115958");
    }
}

} // namespace
} // namespace platform
