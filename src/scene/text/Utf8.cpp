/*
 * Decodes UTF-8 by taking one sequence at a time off the front of the view, and encodes code
 * points one by one. Both directions share the same range check and the same rule for lengths.
 */
#include "scene/text/Utf8.hpp"

#include <bit>

namespace scene {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int encodedLength(char32_t code) {
    return 1 + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // One leading bit marks a continuation byte without its lead, and no sequence is longer than
    // four bytes.
    if (length == 1 || length > 4)
        return REPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in the text and is read next: E2 82 41 gives one
        // replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Comparing lengths rejects overlong forms: C0 80 yields 0, which needs one byte and not two.
    return isScalar(code) && encodedLength(code) == length ? code : REPLACEMENT;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty())
        result += takeCodePoint(text);
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t given : text) {
        const char32_t code = isScalar(given) ? given : REPLACEMENT;
        const int length = encodedLength(code);
        const unsigned lead = length == 1 ? 0 : 0xFF00U >> length;
        result += static_cast<char>(lead | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            result += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return result;
}

} // namespace scene
