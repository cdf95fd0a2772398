#pragma once

#include "amf/SharedBlock.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace amf {

/// UTF-8 text that copies share, so that a string which the bytes refer to many times is in memory once.
class Text {
public:
    Text() = default;
    Text(std::string_view text) : characters_({}, text) {}
    Text(const std::string& text) : Text(std::string_view(text)) {}
    Text(const char* text) : Text(std::string_view(text)) {}

    std::string_view view() const { return {characters_.items().data(), characters_.items().size()}; }
    /// What the characters count towards `Value::MAX_WEIGHT`.
    std::size_t weight() const { return view().size() / CHARACTERS_PER_WEIGHT; }

    bool operator==(const Text& other) const { return view() == other.view(); }

private:
    static constexpr std::size_t CHARACTERS_PER_WEIGHT = 16;

    SharedBlock<std::monostate, char> characters_;
};

} // namespace amf
