/*
 * Splits a text in one pass from left to right: characters outside tokens are copied to the prose,
 * while tokens are cut out and, where they describe a button, turned into links in the order of
 * the text.
 */
#include "haulcraft/shared/screens/LinkedText.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

namespace haulcraft {
namespace {

constexpr auto NOWHERE = std::string_view::npos;
/// The braces at either end of a token.
constexpr std::size_t BRACES = 2;

/// The length of the token that the text begins with, or 0.
std::size_t tokenLength(std::string_view text) {
    if (!text.starts_with('{'))
        return 0;
    // The search ends at the first newline, so a token cannot span lines and an unclosed one stays
    // in the prose.
    const std::size_t end = text.substr(0, text.find('\n')).find("}}");
    return end == NOWHERE ? 0 : end + BRACES;
}

std::vector<std::string> fieldsOf(std::string_view token) {
    token.remove_suffix(BRACES);
    // The cap matters for "{}}", of which one character is left once the suffix is gone.
    token.remove_prefix(std::min(BRACES, token.size()));
    // Starting with one field means that even an empty token has a fields[0]. Empty fields are
    // kept: "a||b" gives three.
    std::vector<std::string> fields(1);
    for (const char character : token) {
        if (character == '|')
            fields.emplace_back();
        else
            fields.back() += character;
    }
    return fields;
}

std::optional<LinkedText::Link> linkOf(std::string_view token) {
    const std::vector<std::string> fields = fieldsOf(token);
    // Taking an unsigned char keeps std::tolower defined for bytes above 127.
    const auto lowerCase = [](unsigned char character) { return std::tolower(character); };
    // The kind is compared without regard to case, and fields after the third are ignored.
    if (fields.size() < 3 || !std::ranges::equal(fields[0], std::string_view("button"), {}, lowerCase))
        return std::nullopt;
    return LinkedText::Link{fields[1], fields[2]};
}

} // namespace

LinkedText LinkedText::parse(std::string_view text) {
    LinkedText result;
    while (!text.empty()) {
        const std::size_t length = tokenLength(text);
        if (length == 0)
            result.prose += text.front();
        else if (auto link = linkOf(text.substr(0, length)))
            result.links.push_back(std::move(*link));
        // A step of at least one character makes the loop end; a token that gave no link is
        // skipped whole.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

} // namespace haulcraft
