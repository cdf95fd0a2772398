#pragma once

#include <string_view>

namespace quillon {

/// The order of a folder listing: by the first letter of the name or of the extension, or by the date of the last
/// change, each either way. Its six values are the only ones.
class SortingMode {
public:
    enum class Key { FileName, Extension, Date };

    static const SortingMode FILE_NAME_ASCENDING;
    static const SortingMode FILE_NAME_DESCENDING;
    static const SortingMode EXTENSION_ASCENDING;
    static const SortingMode EXTENSION_DESCENDING;
    static const SortingMode DATE_ASCENDING;
    static const SortingMode DATE_DESCENDING;

    Key key() const { return key_; }
    bool ascending() const { return ascending_; }
    std::string_view toString() const { return name_; }

    bool operator==(const SortingMode& other) const { return name_ == other.name_; }

private:
    constexpr SortingMode(std::string_view name, Key key, bool ascending)
        : name_(name), key_(key), ascending_(ascending) {}

    std::string_view name_;
    Key key_;
    bool ascending_;
};

inline constexpr SortingMode SortingMode::FILE_NAME_ASCENDING{"fileNameAscending", Key::FileName, true};
inline constexpr SortingMode SortingMode::FILE_NAME_DESCENDING{"fileNameDescending", Key::FileName, false};
inline constexpr SortingMode SortingMode::EXTENSION_ASCENDING{"extensionAscending", Key::Extension, true};
inline constexpr SortingMode SortingMode::EXTENSION_DESCENDING{"extensionDescending", Key::Extension, false};
inline constexpr SortingMode SortingMode::DATE_ASCENDING{"dateAscending", Key::Date, true};
inline constexpr SortingMode SortingMode::DATE_DESCENDING{"dateDescending", Key::Date, false};

} // namespace quillon
