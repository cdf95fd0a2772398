#include "quillon/hostfilebrowser/FileBrowser.hpp"

#include "platform/Errors.hpp"
#include "platform/Host.hpp"
#include "platform/Log.hpp"
#include "quillon/hostfilebrowser/FileNavigationEvent.hpp"

#include <algorithm>
#include <array>
#include <regex>

namespace quillon {
namespace {

namespace fs = std::filesystem;
using platform::FolderEntry;

/// Subtracted from a folder's key, so that folders come first in ascending order.
constexpr std::int64_t FOLDER_KEY_SHIFT = 1000;

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string nameOf(const FolderEntry& entry) {
    return entry.path.filename().string();
}

/// Without its dot; empty for a folder or a file without one.
std::string extensionOf(const FolderEntry& entry) {
    if (entry.isFolder)
        return {};
    const std::string extension = entry.path.extension().string();
    return lowerCase(extension.empty() ? extension : extension.substr(1));
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

fs::path normalized(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}

} // namespace

/// What a search looks for: nothing, every entry; otherwise a text, or a regular expression.
struct FileBrowser::Pattern {
    std::string text;
    std::optional<std::regex> expression;
    bool exactMatch = false;
    bool matchCase = false;

    Pattern(std::string_view pattern, const FileSearchOptions& options)
        : text(options.matchCase ? std::string(pattern) : lowerCase(std::string(pattern))),
          exactMatch(options.exactMatch),
          matchCase(options.matchCase) {
        if (!text.empty() && !exactMatch) {
            try {
                expression.emplace(text);
            } catch (const std::regex_error&) {
                // Taken as it reads.
            }
        }
    }

    bool matches(const FolderEntry& entry) const {
        if (text.empty())
            return true;
        const std::string name = matchCase ? nameOf(entry) : lowerCase(nameOf(entry));
        const std::string stem = matchCase ? entry.path.stem().string() : lowerCase(entry.path.stem().string());
        return std::ranges::any_of(std::array{name, stem}, [&](const std::string& candidate) {
            if (exactMatch)
                return candidate == text;
            return expression ? std::regex_search(candidate, *expression) : candidate.find(text) != std::string::npos;
        });
    }
};

FileBrowser::FileBrowser(const std::optional<fs::path>& startingPath) {
    fs::path start = platform::Host::instance().documentsFolder();
    if (startingPath && isFolder(*startingPath))
        start = *startingPath;
    else if (startingPath)
        platform::trace("Warning: " + startingPath->string() +
                        " is not a valid directory path! Using default directory.");
    setCurrentDirectory(start);
}

void FileBrowser::setCurrentDirectory(const fs::path& folder) {
    if (!isFolder(folder))
        throw platform::IllegalOperationError("Error: " + folder.string() + " does not point to a folder!");
    history_.resize(historyIndex_ + 1);
    history_.push_back(normalized(folder));
    goTo(historyIndex_ + 1);
}

FileBrowser::Listing FileBrowser::search(std::string_view pattern, FileSearchOptions options) const {
    Listing found;
    std::vector<fs::path> visited;
    collect(currentDirectory(), Pattern(pattern, options), options.recursive, visited, found);
    sort(found);
    return found;
}

FileBrowser::Listing FileBrowser::back() {
    if (isBackAvailable())
        goTo(historyIndex_ - 1);
    return getDirectoryListing();
}

FileBrowser::Listing FileBrowser::forward() {
    if (isForwardAvailable())
        goTo(historyIndex_ + 1);
    return getDirectoryListing();
}

FileBrowser::Listing FileBrowser::up() {
    if (isUpAvailable())
        setCurrentDirectory(currentDirectory().parent_path());
    return getDirectoryListing();
}

bool FileBrowser::isUpAvailable() const {
    const fs::path& current = currentDirectory();
    return current.has_parent_path() && current.parent_path() != current;
}

void FileBrowser::setSortingMode(const SortingMode& mode) {
    sortingMode_ = &mode;
    announceChange();
}

void FileBrowser::addExtensionToWhitelist(const std::string& extension) {
    whitelist_.add(lowerCase(extension));
}

void FileBrowser::addExtensionsToWhitelist(std::span<std::string> extensions) {
    for (std::string& extension : extensions)
        extension = lowerCase(extension);
    whitelist_.addMultiple(extensions);
}

void FileBrowser::setWhitelistedExtensions(std::vector<std::string> extensions) {
    whitelist_.clear();
    addExtensionsToWhitelist(extensions);
}

void FileBrowser::goTo(int historyIndex) {
    historyIndex_ = historyIndex;
    announceChange();
}

bool FileBrowser::passesFilters(const FolderEntry& entry) const {
    if (entry.isFolder)
        return true;
    const std::string extension = extensionOf(entry);
    if (blacklist_.contains(extension) && !extension.empty())
        return false;
    return whitelist_.empty() || (!extension.empty() && whitelist_.contains(extension));
}

void FileBrowser::collect(const fs::path& folder, const Pattern& pattern, bool recursive,
                          std::vector<fs::path>& visited, Listing& found) const {
    // A link back to a folder above would otherwise be followed for ever.
    std::error_code error;
    visited.push_back(fs::canonical(folder, error));
    for (const FolderEntry& entry : platform::Host::instance().listFolder(folder)) {
        if (!passesFilters(entry))
            continue;
        if (recursive && entry.isFolder &&
            std::ranges::find(visited, fs::canonical(entry.path, error)) == visited.end())
            collect(entry.path, pattern, recursive, visited, found);
        if (pattern.matches(entry))
            found.push_back(entry);
    }
}

void FileBrowser::sort(Listing& listing) const {
    const auto key = [this](const FolderEntry& entry) -> std::int64_t {
        if (sortingMode_->key() == SortingMode::Key::Date)
            return entry.modified.time_since_epoch().count();
        const std::string extension = extensionOf(entry);
        const std::string text = sortingMode_->key() == SortingMode::Key::Extension && !extension.empty()
                                     ? extension
                                     : lowerCase(nameOf(entry));
        const std::int64_t first = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        return entry.isFolder ? first - FOLDER_KEY_SHIFT : first;
    };
    const bool ascending = sortingMode_->ascending();
    std::ranges::sort(listing, [&](const FolderEntry& a, const FolderEntry& b) {
        const std::int64_t keyA = key(a);
        const std::int64_t keyB = key(b);
        if (keyA != keyB)
            return ascending ? keyA < keyB : keyB < keyA;
        const std::string nameA = lowerCase(nameOf(a));
        const std::string nameB = lowerCase(nameOf(b));
        return nameA != nameB ? nameA < nameB : a.path < b.path;
    });
}

void FileBrowser::announceChange() {
    dispatchEvent(FileNavigationEvent::DIRECTORY_CHANGED);
}

} // namespace quillon
