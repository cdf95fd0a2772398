#pragma once

#include "scene/Texture.hpp"

#include <map>
#include <string>

namespace scene {

/// The named regions of one texture page.
class TextureAtlas {
public:
    /// Reads a region list: `<atlas><region name x y width height [density] [frameX frameY frameWidth frameHeight]/>`,
    /// in pixels, of which `density` x `scale` make a unit. Throws `FatalError` with the list's name when it is
    /// damaged.
    TextureAtlas(const std::shared_ptr<TexturePage>& page, std::span<const std::uint8_t> regionList,
                 std::string_view listName, double scale = 1);

    /// Null for a name that the atlas lacks.
    TexturePtr findTexture(std::string_view name) const;
    /// Throws `ArgumentError` for a name that the atlas lacks.
    TexturePtr getTexture(std::string_view name) const;

private:
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

[[noreturn]] void throwMissingTexture(std::string_view name);

} // namespace scene
