#pragma once

#include "platform/Files.hpp"
#include "quillon/hostfilebrowser/SortingMode.hpp"
#include "quillon/hostfilebrowser/UniqueStringCollection.hpp"
#include "scene/EventDispatcher.hpp"

#include <optional>

namespace quillon {

struct FileSearchOptions {
    /// Also the matches inside sub-folders, each folder's before the folder itself.
    bool recursive = false;
    /// The whole name, or the name without its extension, equals the pattern; otherwise the pattern, a regular
    /// expression, is found anywhere in either.
    bool exactMatch = false;
    bool matchCase = false;
};

/// The model of a file browser: the folder being looked at, the folders visited before and after it, and which of its
/// files are listed in what order. It sends "directoryChanged" whenever the listing may have changed.
class FileBrowser final : public scene::EventDispatcher {
public:
    using Listing = std::vector<platform::FolderEntry>;

    /// Starts in the user's documents folder when the path names no folder.
    explicit FileBrowser(const std::optional<std::filesystem::path>& startingPath = std::nullopt);

    const std::filesystem::path& currentDirectory() const { return history_.at(historyIndex_); }
    /// Forgets the folders ahead of the current one and goes to this one. Throws when it is no folder.
    void setCurrentDirectory(const std::filesystem::path& folder);

    /// The folder's files and sub-folders that pass the extension lists, in the sorting mode's order. A folder that
    /// cannot be read lists as empty.
    Listing getDirectoryListing() const { return search({}); }
    Listing search(std::string_view pattern, FileSearchOptions options = {}) const;

    Listing back();
    Listing forward();
    /// Goes to the parent folder as a new step of the history.
    Listing up();
    bool isBackAvailable() const { return historyIndex_ > 0; }
    bool isForwardAvailable() const { return historyIndex_ + 1 < static_cast<int>(history_.size()); }
    bool isUpAvailable() const;

    const SortingMode& sortingMode() const { return *sortingMode_; }
    void setSortingMode(const SortingMode& mode);

    /// Extensions without their dot. While the whitelist is not empty, only files with one of its extensions are
    /// listed; files with an extension of the blacklist never are. Both compare in lower case.
    void clearExtensionWhitelist() { whitelist_.clear(); }
    void addExtensionToWhitelist(const std::string& extension);
    /// Lower-cases the caller's texts in place.
    void addExtensionsToWhitelist(std::span<std::string> extensions);
    std::vector<std::string> whitelistedExtensions() const { return whitelist_.getAll(); }
    void setWhitelistedExtensions(std::vector<std::string> extensions);

private:
    struct Pattern;

    void goTo(int historyIndex);
    bool passesFilters(const platform::FolderEntry& entry) const;
    void collect(const std::filesystem::path& folder, const Pattern& pattern, bool recursive,
                 std::vector<std::filesystem::path>& visited, Listing& found) const;
    void sort(Listing& listing) const;
    void announceChange();

    std::vector<std::filesystem::path> history_;
    int historyIndex_ = -1;
    UniqueStringCollection whitelist_;
    UniqueStringCollection blacklist_;
    const SortingMode* sortingMode_ = &SortingMode::FILE_NAME_ASCENDING;
};

} // namespace quillon
