/*
 * Turns markup into runs of equally styled text, and plain text into markup. The reader takes one
 * tag, entity or character at a time off the front. Style tags only change the depth counters;
 * characters and line breaks go through `append`, which compares the counters with the last run
 * and opens a new run when the style differs.
 */
#include "scene/text/Markup.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace scene {
namespace {

struct Entity {
    std::string_view markup;
    char character;
};

constexpr std::array<Entity, 5> ENTITIES{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}}};

/// Follows the nesting of tags and collects the text between them.
class MarkupReader {
public:
    std::vector<TextRun> read(std::string_view markup) {
        while (!markup.empty())
            markup.remove_prefix(take(markup));
        return std::move(runs_);
    }

private:
    /// Reads one tag, entity or character and tells its length.
    std::size_t take(std::string_view markup) {
        // A "<" that no ">" follows is not a tag and is kept as an ordinary character.
        if (const auto end = markup.front() == '<' ? markup.find('>') : markup.npos; end != markup.npos) {
            applyTag(markup.substr(1, end - 1));
            return end + 1;
        }
        const auto entity =
            std::ranges::find_if(ENTITIES, [&](const Entity& e) { return markup.starts_with(e.markup); });
        append(entity == ENTITIES.end() ? markup.front() : entity->character);
        return entity == ENTITIES.end() ? 1 : entity->markup.size();
    }

    void applyTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        tag.remove_prefix(closing);
        // Cuts off attributes and a closing slash, so "BR/" and "br x" both end up as "br".
        std::string name(tag.substr(0, tag.find_first_of(" /")));
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });

        // Counting lets text stay bold after two opening tags and one closing tag. The floor of
        // zero keeps a stray closing tag from cancelling the next opening one.
        const auto nest = [&](int& depth) { depth = std::max(0, depth + (closing ? -1 : 1)); };
        if (name == "b")
            nest(bold_);
        else if (name == "i")
            nest(italic_);
        else if (name == "u")
            nest(underline_);
        else if (name == "br")
            append('\n');
    }

    void append(char character) {
        const TextRun style{{}, bold_ > 0, italic_ > 0, underline_ > 0};
        if (runs_.empty() || runs_.back().bold != style.bold || runs_.back().italic != style.italic ||
            runs_.back().underline != style.underline)
            runs_.push_back(style);
        runs_.back().text += character;
    }

    std::vector<TextRun> runs_;
    int bold_ = 0;
    int italic_ = 0;
    int underline_ = 0;
};

} // namespace

std::vector<TextRun> parseMarkup(std::string_view markup) {
    return MarkupReader().read(markup);
}

std::string escapeMarkup(std::string_view text) {
    std::string markup;
    for (const char character : text) {
        // Each character of the input is looked up once, so the "&" of an entity just written is
        // not escaped again.
        const auto entity = std::ranges::find(ENTITIES, character, &Entity::character);
        markup += entity == ENTITIES.end() ? std::string_view(&character, 1) : entity->markup;
    }
    return markup;
}

} // namespace scene
