/*
 * Finds the locale that the environment sets and simplifies text for display. The first variable
 * that is not empty decides, so LC_ALL=C gives the default even when LANG names another locale.
 */
#include "platform/Locale.hpp"

#include "platform/Strings.hpp"

#include <array>
#include <cstdlib>
#include <string_view>

namespace platform {

std::string environmentLocale(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0')
            continue;
        const std::string_view setting = value;
        // Cuts off encoding and modifier: "de_CH.UTF-8" becomes "de_CH".
        const std::string name(setting.substr(0, setting.find_first_of(".@")));
        return name == "C" || name == "POSIX" ? DEFAULT_LOCALE : name;
    }
    return DEFAULT_LOCALE;
}

std::string printable(std::string text) {
    constexpr auto REPLACEMENTS = std::to_array<std::pair<std::string_view, std::string_view>>(
        {{"\u202F", "\u00A0"}, {"\u200E", ""}, {"\u200F", ""}, {"\u061C", ""}});
    for (const auto& [from, to] : REPLACEMENTS)
        text = replaceAll(std::move(text), from, to);
    return text;
}

} // namespace platform
