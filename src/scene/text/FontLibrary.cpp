/*
 * Keeps the font files in order of registration and opens a face the first time a lookup picks it,
 * so that later lookups return the same Font.
 */
#include "scene/text/FontLibrary.hpp"

#include "platform/Errors.hpp"

namespace scene {

void FontLibrary::registerFont(std::string family, FontStyle style, std::span<const std::uint8_t> file) {
    entries_.push_back({std::move(family), style, file, nullptr});
}

const Font& FontLibrary::find(std::string_view family, FontStyle style) {
    if (entries_.empty())
        throw platform::IllegalOperationError("No font is registered");
    auto first = std::ranges::find(entries_, family, &Entry::family);
    if (first == entries_.end())
        first = entries_.begin();
    const auto styled = std::find_if(first, entries_.end(), [&](const Entry& entry) {
        return entry.family == first->family && entry.style == style;
    });

    Entry& entry = styled == entries_.end() ? *first : *styled;
    if (!entry.font)
        entry.font = std::make_unique<Font>(entry.file);
    // The font has its own heap allocation, so the reference stays good when `entries_` grows.
    return *entry.font;
}

} // namespace scene
