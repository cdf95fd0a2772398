/*
 * Converts between text and doubles without regard to the locale. Parsing strips white space and
 * one sign, then chooses between "Infinity", hexadecimal and decimal. Writing uses the shortest
 * digits that read back the same, in plain or exponent form by the size of the number.
 */
#include "platform/Numbers.hpp"

#include <array>
#include <charconv>

namespace platform {
namespace {

/// Between these sizes a number is written out in full, and beyond them with an exponent.
constexpr double SMALLEST_PLAIN = 1e-6;
constexpr double LARGEST_PLAIN = 1e21;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

double parseHexadecimal(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return NOT_A_NUMBER;
    // The digits were checked above, so from_chars can fail only on a number too large. It then
    // leaves the value as it is, which is why that starts as infinity.
    double value = INFINITE;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
    return value;
}

/// Tells underflow from overflow in a decimal text that no double can hold.
bool isTiny(std::string_view text) {
    // With an exponent its sign decides: "1e-400" is tiny and "1e400" is not. Otherwise the number
    // is tiny when its first digit other than zero comes after the point.
    const auto exponent = text.find_first_of("eE");
    if (exponent != std::string_view::npos)
        return text[exponent + 1] == '-';
    return text.find('.') < text.find_first_not_of("0.");
}

double parseDecimal(std::string_view text) {
    // from_chars would also take "inf", "nan" and a second sign.
    if (text.find_first_of("0123456789.") != 0)
        return NOT_A_NUMBER;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters, as in "12px", make the whole text no number. An out-of-range number is
    // still read to its end and so gets past this check.
    if (end != text.data() + text.size())
        return NOT_A_NUMBER;
    if (error == std::errc::result_out_of_range)
        return isTiny(text) ? 0 : INFINITE;
    return value;
}

double parseUnsigned(std::string_view text) {
    if (text == "Infinity")
        return INFINITE;
    if (text.starts_with("0x") || text.starts_with("0X"))
        return parseHexadecimal(text.substr(2));
    return parseDecimal(text);
}

std::string shortestText(double value, std::chars_format format) {
    // The buffer suffices because numberText() asks for the fixed format only below 1e21; 1e300
    // would need 301 digits.
    std::array<char, 64> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr};
}

std::string exponentText(double value) {
    std::string text = shortestText(value, std::chars_format::scientific);
    // The exponent is written with at least two digits after its sign, so "1e-07" is shortened to
    // "1e-7" while "1e+21" stays.
    const auto firstDigit = text.find('e') + 2;
    if (text[firstDigit] == '0')
        text.erase(firstDigit, 1);
    return text;
}

} // namespace

double parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return 0;
    // A sign with nothing after it gives not-a-number, unlike blank text, which gave 0 above.
    if (text.front() == '-')
        return -parseUnsigned(text.substr(1));
    return parseUnsigned(text.substr(text.front() == '+' ? 1 : 0));
}

std::string numberText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Covers negative zero as well, and keeps zero out of the exponent form that small sizes get.
    if (value == 0)
        return "0";
    const double size = std::abs(value);
    if (size < SMALLEST_PLAIN || size >= LARGEST_PLAIN)
        return exponentText(value);
    return shortestText(value, std::chars_format::fixed);
}

} // namespace platform
