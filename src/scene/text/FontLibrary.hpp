#pragma once

#include "scene/text/Font.hpp"

#include <string>

namespace scene {

enum class FontStyle { Regular, Bold, Italic };

/// The registered fonts, by family and style.
class FontLibrary {
public:
    /// The font file has to outlive the library. It is not opened until text needs it.
    void registerFont(std::string family, FontStyle style, std::span<const std::uint8_t> file);

    /// A missing style gives the family's first face, and a missing family the first family.
    const Font& find(std::string_view family, FontStyle style);

private:
    struct Entry {
        std::string family;
        FontStyle style;
        std::span<const std::uint8_t> file;
        std::unique_ptr<Font> font;
    };

    std::vector<Entry> entries_;
};

} // namespace scene
