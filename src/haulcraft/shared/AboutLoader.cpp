/*
 * Turns each child element of the loaded file into markup and keeps it under the element's name,
 * where the getters look it up.
 */
#include "haulcraft/shared/AboutLoader.hpp"

#include "platform/Strings.hpp"
#include "quillon/files/XMLValues.hpp"
#include "scene/Singleton.hpp"

namespace haulcraft {
namespace {

/// In this order: angle brackets are escaped before the square ones turn into tags.
constexpr std::pair<std::string_view, std::string_view> REPLACEMENTS[] = {
    {"<", "&lt;"}, {">", "&gt;"}, {"\t", ""}, {"[", "<"}, {"]", ">"}, {"\r\n", "\n"},
};

std::string toMarkup(std::string text) {
    for (const auto& [from, to] : REPLACEMENTS)
        text = platform::replaceAll(std::move(text), from, to);
    return text;
}

} // namespace

AboutLoader& AboutLoader::instance() {
    return scene::Singleton<AboutLoader>::get();
}

void AboutLoader::parseXML() {
    texts_.clear();
    // Where a name occurs twice, emplace keeps the first text.
    for (const pugi::xml_node element : xml().children())
        texts_.emplace(element.name(), toMarkup(quillon::textOf(element)));
}

// Looks up with find, so an unknown name yields an empty string and adds no entry.
std::string AboutLoader::text(const std::string& element) const {
    const auto found = texts_.find(element);
    return found == texts_.end() ? std::string() : found->second;
}

} // namespace haulcraft
