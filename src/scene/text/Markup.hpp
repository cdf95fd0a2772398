#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The markup of rich text: `<b>`, `<i>`, `<u>`, `<br>` and character entities. Other tags are dropped.
namespace scene {

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> parseMarkup(std::string_view markup);

/// Markup that shows the text as it stands.
std::string escapeMarkup(std::string_view text);

} // namespace scene
