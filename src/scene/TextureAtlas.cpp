/*
 * Builds named textures from an XML region list and looks them up by name. The constructor passes
 * each node through `readRegion`, which checks it against the page, and collects the results in
 * `textures_`. One bad region rejects the whole list, so a finished atlas holds no null textures.
 */
#include "scene/TextureAtlas.hpp"

#include "platform/Errors.hpp"
#include "platform/Numbers.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace scene {
namespace {

/// Null when the region makes no sense.
TexturePtr readRegion(const pugi::xml_node& node, const std::shared_ptr<TexturePage>& page, double scale) {
    const auto number = [&](const char* name, const char* fallback = "") {
        return platform::parseNumber(node.attribute(name).as_string(fallback));
    };
    const Rect region{number("x"), number("y"), number("width"), number("height")};
    std::optional<Rect> frame;
    // `frameWidth` alone decides whether there is a frame; without it the texture takes the
    // region's size as its untrimmed size.
    if (node.attribute("frameWidth"))
        frame = Rect{number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight")};

    auto texture = std::make_shared<Texture>(page, region, number("density", "1") * scale, frame);
    // A NaN coordinate fails these comparisons too, and so counts as off the page.
    const bool onPage =
        region.x >= 0 && region.y >= 0 && region.right() <= page->width() && region.bottom() <= page->height();
    // A density of 0 makes the size infinite, which passes the test for being positive but not the
    // one for being finite. A negative density gives a negative size.
    const bool sized =
        texture->width() > 0 && texture->height() > 0 && std::isfinite(texture->width() * texture->height());
    return onPage && sized ? texture : nullptr;
}

} // namespace

TextureAtlas::TextureAtlas(const std::shared_ptr<TexturePage>& page, std::span<const std::uint8_t> regionList,
                           std::string_view listName, double scale) {
    pugi::xml_document document;
    bool sound = document.load_buffer(regionList.data(), regionList.size()) && document.child("atlas");
    // Does not stop at the first bad region; `sound` remembers it, and the throw below discards
    // the half-filled map.
    for (const pugi::xml_node node : document.child("atlas").children("region")) {
        TexturePtr texture = readRegion(node, page, scale);
        sound = sound && texture;
        // When a name occurs twice, the later region replaces the earlier one.
        textures_[node.attribute("name").as_string()] = std::move(texture);
    }
    if (!sound)
        throw platform::FatalError(fmt::format("The region list \"{}\" is damaged.", listName));
}

TexturePtr TextureAtlas::findTexture(std::string_view name) const {
    // The map's `std::less<>` lets it search by the view without building a string.
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    if (TexturePtr texture = findTexture(name))
        return texture;
    throwMissingTexture(name);
}

void throwMissingTexture(std::string_view name) {
    throw platform::ArgumentError(fmt::format("There is no texture named \"{}\".", name));
}

} // namespace scene
